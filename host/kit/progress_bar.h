// A progress bar: a value out of a maximum, drawn in one of the host's bar looks.
#pragma once

#include "host/kit/node.h"

#include <memory>
#include <string>

class ZUProgressBar : public ZUNode {
public:
    enum EnumProgressBarType { EnumProgressBarTypeBlack = 0, EnumProgressBarTypeBlue = 1 };
    static std::shared_ptr<ZUProgressBar> barWithType(int type);
    ZUProgressBar() : ZUNode(NodeKind::ProgressBar) {}

    int getType() const { return m_type; }
    void setMaxValue(double v) { m_max = v; }
    double getMaxValue() const { return m_max; }
    void setValue(double v) { m_value = v; }
    double getValue() const { return m_value; }
    // "value/maximum".
    std::string displayText() const override;

private:
    int m_type = EnumProgressBarTypeBlack;
    double m_max = 0, m_value = 0;
};
