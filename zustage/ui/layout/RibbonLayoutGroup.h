#pragma once

#include "platform/canvas/layout/LinearLayoutGroup.h"

#include <string>

namespace ZuStage {

/// A title ribbon's row: its title between the flames at the ribbon's ends, with the padding's room beside them. A
/// title too long for that room takes the flames' place instead, and they give way, so that only a title longer than
/// the whole ribbon goes on to a second line. It asks its parent for the room with the flames, so that a title that
/// becomes shorter brings them back.
class RibbonLayoutGroup : public Platform::LinearLayoutGroup {
public:
    RibbonLayoutGroup() : LinearLayoutGroup(Platform::Horizontal) {}

    /// Whether the flames have given way to the title.
    bool endsGaveWay() const { return gaveWay; }

    void calculateLayoutInput(Platform::Axis axis) override;
    void setLayout(Platform::Axis axis) override;

protected:
    void onCreate() override;

private:
    void giveWay(bool give);

    int endInset = 28;             // canvas units between the title and each end once the flames have given way
    std::string ends = "flame";    // the children that give way
    Platform::Padding withFlames;  // the padding as authored
    bool gaveWay = false;

    DESCRIBE_FIELDS(RibbonLayoutGroup, (Platform::LinearLayoutGroup), endInset, ends)
};

}  // namespace ZuStage
