#pragma once

#include "../BoundCanvas.h"
#include "platform/canvas/text/InputField.h"
#include "zustage/ui/lists/UISequence.h"

#include <sstream>

namespace Testing {

/// A canvas whose node "list" shows `rows`. Each view passes its row's label to a widget, from which it is read back.
class BoundList : public BoundCanvas {
protected:
    using Row = std::shared_ptr<ZuStage::UIElement>;
    using Rows = ZuEngine::MutableSeq<Row>;

    static Row row(const std::string& label) {
        auto made = std::make_shared<ZuStage::UIElement>();
        made->setProperty("inputValue", label);
        return made;
    }
    /// Shows a new sequence, with a row for each word.
    void showRows(const std::string& labels) {
        rows = Rows::create();
        std::istringstream words(labels);
        for (std::string label; words >> label;)
            rows->add(row(label));
        list.setSequence(rows);
    }

    static std::string view(const std::string& attributes = {}, const std::string& parts = {}) {
        return "<node " + attributes + ">" + parts +
               "<InputField/><WidgetMobileRichTextInputFieldBinder canChangeValue='true'/></node>";
    }
    static std::string binder(const std::string& name, const std::string& attributes = {},
                              const std::string& item = view("size='100 50'")) {
        return "<" + name + " " + attributes + "><subUITemplate>" + item + "</subUITemplate></" + name + ">";
    }
    void bindList(const std::string& parts) { bind("<node name='list'>" + parts + "</node>"); }

    static std::string labelOf(const Platform::Transform& view) {
        const auto* field = view.getComponent<Platform::InputField>();
        return field ? field->text() : view.name();
    }
    /// The labels of the active children, after a frame in which new views start.
    std::string shown(std::string_view parent = "list") {
        frame();
        std::string labels;
        for (const Platform::Transform* child : node(parent).transform().children())
            if (child->sceneObject().activeSelf())
                labels += " " + labelOf(*child);
        return labels.erase(0, 1);
    }
    Platform::Transform& child(int index) const { return node("list").transform().child(index); }

    static int parkedCount() {
        for (const Platform::SceneObject* root : Platform::SceneObject::roots())
            if (root->name() == "listGOPool")
                return root->transform().childCount();
        return 0;
    }

    ZuStage::UISequence<ZuStage::UIElement>& list = element.attach<ZuStage::UISequence<ZuStage::UIElement>>();
    std::shared_ptr<Rows> rows;
};

}  // namespace Testing
