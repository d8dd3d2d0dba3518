#pragma once
// OxCallbackStep: a step whose Undo and Redo are two functions, for state beside the plan that a change
// moves together with it (the view's file path, the ruler's range). The functions must reach only what
// outlives the history, and are freed with the step.

#include "OxHistoryStep.h"

#include <functional>

namespace OX::OxProject {

class OxCallbackStep : public OxHistoryStep {
public:
    OxCallbackStep(std::string name, std::function<void()> undo, std::function<void()> redo)
        : OxHistoryStep(std::move(name)), m_fnUndo(std::move(undo)), m_fnRedo(std::move(redo)) {}

    void Undo() override {
        if (m_fnUndo)
            m_fnUndo();
    }
    void Redo() override {
        if (m_fnRedo)
            m_fnRedo();
    }

private:
    std::function<void()> m_fnUndo;
    std::function<void()> m_fnRedo;
};

} // namespace OX::OxProject
