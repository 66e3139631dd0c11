// The logic object record on its own: the attribute and child order it is
// written in, handlers by ID, the scripting link's types, and how each read
// fails.

#include "tests/database/logic/LogicStageFixture.h"

#include "database/logic/LogicRecords.h"
#include "tests/support/RecordingLogicEditor.h"

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/EventHandler.h>

#include <tinyxml.h>

#include <string>
#include <vector>

namespace
{

using LogicStageTests::LogicStageTest;
using Vaultane::CLogicRecords;
using Vaultane::ELogicKind;

const char* const Operation = "CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviors";

class LogicRecordsTest : public LogicStageTest
{
protected:
    CLogicRecords Records() const { return CLogicRecords(serializer, ELogicKind::Behavior, Operation); }

    /// The names of the element's attributes, in order.
    static std::vector<std::string> AttributeNames(const TiXmlElement& element)
    {
        std::vector<std::string> names;
        for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
             attribute = attribute->Next())
            names.push_back(attribute->Name());
        return names;
    }

    /// The text a handler record of that name and ID would be in a file.
    static TiXmlElement HandlerRecord(const std::string& name, const std::string& id, bool system)
    {
        TiXmlElement record("Handler");
        record.SetAttribute("Name", name);
        record.SetAttribute("Handler_ID", id);
        for (const char* flag : {"Call_parent_event", "Call_parent_event_exclusive", "Call_script_event",
                                 "Call_script_event_exclusive", "Propagate_to_children",
                                 "Propagate_to_children_exclusive"})
            record.SetAttribute(flag, "False");
        record.SetAttribute("System_handler", system ? "True" : "False");
        record.SetAttribute("Scripting_event", "");
        return record;
    }
};

// The attributes come in the record's order, the scripting link's types
// from the linked object, and handlers by ascending ID whatever order they
// were added in.
TEST_F(LogicRecordsTest, WritesAttributesInOrderAndHandlersByID)
{
    TorvaneApi::IBehavior* behavior = logic.BehaviorAdd("Door", "Default", nullptr);
    behavior->SetScriptingObject(ScriptingObject("DoorScript"));
    behavior->GetBlueprint()->AddEventHandler("Late", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, nullptr, 200, false);
    behavior->GetBlueprint()->AddEventHandler("Early", TorvaneApi::EHCC_CALL_PARENT_EVENT, nullptr, 129, false);

    TiXmlElement element("Behavior");
    Records().Write(element, *behavior);

    EXPECT_EQ((std::vector<std::string>{"Name", "Type", "Scripting_process", "Scripting_interpretor",
                                        "Scripting_object", "Scripting_process_type", "Scripting_interpretor_type",
                                        "Scripting_object_type", "Instanced"}),
              AttributeNames(element));
    EXPECT_STREQ("P", element.Attribute("Scripting_process"));
    EXPECT_STREQ("Lua", element.Attribute("Scripting_process_type"));
    EXPECT_STREQ("LuaBind", element.Attribute("Scripting_interpretor_type"));
    EXPECT_STREQ("Default", element.Attribute("Scripting_object_type"));
    const TiXmlElement* handlers = element.FirstChildElement();
    ASSERT_NE(nullptr, handlers);
    EXPECT_EQ("Handlers", handlers->ValueStr());
    ASSERT_NE(nullptr, handlers->FirstChildElement());
    EXPECT_STREQ("129", handlers->FirstChildElement()->Attribute("Handler_ID"));
    EXPECT_STREQ("True", handlers->FirstChildElement()->Attribute("Call_parent_event"));
    EXPECT_STREQ("200", handlers->FirstChildElement()->NextSiblingElement()->Attribute("Handler_ID"));
    EXPECT_EQ(11u, AttributeNames(*handlers->FirstChildElement()).size());
    // The rows follow: "Name" among them, "Prefab_state" never.
    EXPECT_NE(nullptr, element.FirstChildElement("Name"));
    EXPECT_EQ(nullptr, element.FirstChildElement("Prefab_state"));
}

// A record without a scripting process gets no type attributes.
TEST_F(LogicRecordsTest, UnlinkedObjectHasNoTypeAttributes)
{
    TiXmlElement element("Behavior");
    Records().Write(element, *logic.BehaviorAdd("Door", "Default", nullptr));
    EXPECT_EQ(nullptr, element.Attribute("Scripting_process_type"));
    EXPECT_STREQ("", element.Attribute("Scripting_process"));
    ASSERT_NE(nullptr, element.FirstChildElement("Handlers"));
    EXPECT_EQ(nullptr, element.FirstChildElement("Handlers")->FirstChildElement());
}

// Handler records that name no slot, or the wrong kind of slot, are refused
// before the blueprint is touched or by it; lower-case "true" is false.
TEST_F(LogicRecordsTest, HandlerRecordsOutsideTheirSlotsAreRefused)
{
    struct SCase
    {
        const char* id;
        bool system;
        const char* message; ///< part of the refusal, or null when accepted
    };
    const SCase cases[] = {
        {"2048", false, "Out of range"},
        {"-1", false, "Out of range"},
        {"70000", false, "Out of range"},
        {"130", true, "System event handler is above specific handler range"},
        {"5", false, "Custom event handler is below handler range"},
        {"2047", false, nullptr},
        {" 5 ", true, nullptr},
        {" 5x", true, "Not a whole number"},   // not the 5 it starts with
        {"140.5", false, "Not a whole number"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.id);
        TorvaneApi::IBehavior* behavior = logic.BehaviorAdd("Door", "Default", nullptr);
        TiXmlElement handlers("Handlers");
        handlers.InsertEndChild(HandlerRecord("OnHit", test.id, test.system));
        std::string refusal;
        try
        {
            Records().ReadHandlers(handlers, *behavior);
        }
        catch (const Core::CCoreException& error)
        {
            refusal = error.GetDescription();
        }
        if (test.message == nullptr)
            EXPECT_EQ("", refusal);
        else
            EXPECT_NE(std::string::npos, refusal.find(test.message)) << refusal;
        EXPECT_EQ(test.message == nullptr ? 1u : 0u, behavior->GetBlueprint()->GetOccupiedSlots().size());
        logic.BehaviorRemove(behavior);
    }
}

// Each missing attribute the read needs fails the record, naming it.
TEST_F(LogicRecordsTest, MissingHandlerAttributeFailsTheRecord)
{
    for (const char* missing : {"Name", "Handler_ID", "Call_script_event", "System_handler", "Scripting_event"})
    {
        SCOPED_TRACE(missing);
        TorvaneApi::IBehavior* behavior = logic.BehaviorAdd("Door", "Default", nullptr);
        TiXmlElement handlers("Handlers");
        TiXmlElement record = HandlerRecord("OnHit", "140", false);
        record.RemoveAttribute(missing);
        handlers.InsertEndChild(record);
        try
        {
            Records().ReadHandlers(handlers, *behavior);
            ADD_FAILURE() << "accepted";
        }
        catch (const Core::CCoreException& error)
        {
            EXPECT_NE(std::string::npos, error.GetDescription().find(missing));
        }
        EXPECT_TRUE(behavior->GetBlueprint()->GetOccupiedSlots().empty());
        logic.BehaviorRemove(behavior);
    }
}

// A second record of one ID is refused; the first stays.
TEST_F(LogicRecordsTest, SecondHandlerOfOneSlotIsRefused)
{
    TorvaneApi::IBehavior* behavior = logic.BehaviorAdd("Door", "Default", nullptr);
    TiXmlElement handlers("Handlers");
    TiXmlElement first = HandlerRecord("OnHit", "140", false);
    first.SetAttribute("Call_parent_event", "true");
    first.SetAttribute("Call_script_event", "True");
    handlers.InsertEndChild(first);
    handlers.InsertEndChild(HandlerRecord("OnMiss", "140", false));
    try
    {
        Records().ReadHandlers(handlers, *behavior);
        ADD_FAILURE() << "accepted";
    }
    catch (const Core::CCoreException& error)
    {
        EXPECT_EQ(Core::E_INVALID_OPERATION, error.GetErrorCode());
        EXPECT_EQ("Event handler cannot be created. Possible cause, parent factory event handler template doesnt "
                  "allow it",
                  error.GetDescription());
    }
    TorvaneApi::IEventHandler* kept = behavior->GetBlueprint()->GetEventHandler(140);
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ("OnHit", kept->GetName());
    EXPECT_EQ(TorvaneApi::EHCC_CALL_SCRIPT_EVENT, kept->GetCallConvention());
}

// A sub-collection's element sets each of its rows in that collection, in
// file order; a custom row is declared before its value is set.
TEST_F(LogicRecordsTest, SubCollectionRowsAndCustomRowsReadBack)
{
    TorvaneApi::IBehavior* saved = logic.BehaviorAdd("Door", "Default", nullptr);
    Core::CPropertiesCollection* extra = saved->AddCollection("Extra");
    extra->AddProperty("Width");
    extra->AddProperty("Height");
    saved->SetPropertyValue("Width", "3", extra);
    saved->SetPropertyValue("Height", "7", extra);
    saved->AddProperty("Weight")->SetFlags(0x1);
    saved->SetPropertyValue("Weight", "12");
    TiXmlElement element("Behavior");
    Records().Write(element, *saved);

    TorvaneApi::IBehavior* loaded = logic.BehaviorAdd("Copy", "Default", nullptr);
    Core::CPropertiesCollection* copy = loaded->AddCollection("Extra");
    copy->AddProperty("Width");
    copy->AddProperty("Height");
    for (TiXmlElement* child = element.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        if (child->ValueStr() != "Handlers" && child->ValueStr() != "Name")
            Records().ReadRow(*child, *loaded);
    EXPECT_EQ("3", loaded->GetPropertyValue("Width", copy));
    EXPECT_EQ("7", loaded->GetPropertyValue("Height", copy));
    EXPECT_EQ("12", loaded->GetPropertyValue("Weight"));
}

// In a prefab save only objects marked for it are written, and their mark
// is reset; other modes write every serializable object.
TEST_F(LogicRecordsTest, PrefabSelection)
{
    TorvaneApi::IBehavior* marked = logic.BehaviorAdd("Marked", "Default", nullptr);
    marked->SetPropertyValue("Prefab_state", "True");
    TorvaneApi::IBehavior* plain = logic.BehaviorAdd("Plain", "Default", nullptr);
    TorvaneApi::IBehavior* unsaved = logic.BehaviorAdd("Unsaved", "Default", nullptr);
    static_cast<TorvaneApi::IComponent*>(unsaved)->SetSerializable(false);
    EXPECT_TRUE(Records().Selects(*plain));
    EXPECT_FALSE(Records().Selects(*unsaved));
    EXPECT_EQ("True", marked->GetPropertyValue("Prefab_state"));
    serializer.mode = Vaultane::SM_PREFAB;
    EXPECT_TRUE(Records().Selects(*marked));
    EXPECT_EQ("False", marked->GetPropertyValue("Prefab_state"));
    EXPECT_FALSE(Records().Selects(*marked));
    EXPECT_FALSE(Records().Selects(*plain));
}

}
