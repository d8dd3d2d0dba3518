// OxPlanGen: writes a generated plan to a file, as the program's SAVE would.
// Usage: OxPlanGen N tree|flat OUTPUT. Exit status 0 when written, 1 for bad arguments, 2 when the
// plan could not be rendered or written.
#include "OxPlanGenerator.h"
#include "OxProjectModel.h"
#include "YonElement.h"
#include "YonXDLWriter.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using OX::OxProject::OxPlanGenerator;
    OxPlanGenerator::Shape shape = OxPlanGenerator::Tree;
    char* end = nullptr;
    const long count = argc == 4 ? std::strtol(argv[1], &end, 10) : -1;
    if (argc != 4 || end == argv[1] || *end != '\0' || count < 0 || count > 100000000 ||
        !OxPlanGenerator::ShapeFromText(argv[2], shape)) {
        std::cerr << "usage: OxPlanGen N tree|flat OUTPUT (N from 0 to 100000000)\n";
        return 1;
    }
    OX::OxProject::OxProjectModel model;
    OxPlanGenerator(static_cast<int>(count), shape).BuildInto(model);
    YON::YonElement root("m_objProject");
    model.Save(&root, "m_objProject", true);
    std::string text;
    YON::YonXDLWriter writer;
    if (writer.SaveXDLTree(&root, text, true) != 1) {
        std::cerr << "OxPlanGen: cannot render the plan: " << writer.Get_strError() << "\n";
        return 2;
    }
    std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file) {
        std::cerr << "OxPlanGen: cannot write " << argv[3] << "\n";
        return 2;
    }
    return 0;
}
