#pragma once

#include <QString>
#include <QVariant>
#include <stdexcept>

class QWidget;

namespace platform::db {
class CachedTable;
class Connection;
}  // namespace platform::db

namespace framework {

// A configuration editor that the settings centre can host: the same dialog the menu opens
// on its own, whose body panel the centre lifts into one of its pages and whose save the
// centre drives.
class IEditorConfiguracao {
public:
    virtual ~IEditorConfiguracao() = default;

    // The editor's body panel (every field, without the dialog's own buttons).
    virtual QWidget* CorpoEditor() = 0;
    // The signature of the edited data: for each data field of the editor's main data set,
    // in field order, the length of its text in characters, ":" and the text ("AB" and an
    // empty field give "2:AB0:"). Compared with a baseline to find pending changes.
    virtual QString AssinaturaDados() const = 0;
    // Saves the section as the editor's own confirm button does (validation, messages and
    // all); true when the save was confirmed.
    virtual bool GravarConfiguracao() = 0;
    // Drops pending changes and shows the stored data again.
    virtual void DescartarAlteracoes() = 0;

    // --- what the settings centre asks besides; the defaults suit a plain editor ---------

    // Runs once after the centre created the editor, before it takes its baseline: loads
    // the data as opening the dialog from the menu does (an existing company, the show
    // handler's load, the CIOT services). An editor tracked by cached updates switches its
    // data set to cached updates with an empty change log here.
    virtual void PrepararNaCentral() {}
    // The signature without the e-mail fields ("EMAIL" and the "SMTP_" fields): a change of
    // these alone does not ask the NF-e emission settings to be validated again.
    virtual QString AssinaturaSemEmail() const { return AssinaturaDados(); }
    // Cached-updates editors: updates pending, or a modified record still in edit or insert.
    virtual bool AlteracoesEmCache() const { return false; }
    // The central save of the NF-e, CIOT and fiscal-situation editors (a failure raises);
    // `validarEmissao` asks the NF-e editor to validate its emission settings.
    virtual void GravarNaCentral(bool validarEmissao) {
        (void)validarEmissao;
        if (!GravarConfiguracao()) {
            throw std::runtime_error("Não foi possível gravar a configuração.");
        }
    }

    // Whether a failure of GravarNaCentral leaves the stored data in doubt (the commit was
    // sent and not confirmed), so that the section must be checked before it is saved again.
    // A refusal that stored nothing (a rule, a storage error rolled back) does not: the user
    // corrects the section and saves it again. Default: every failure leaves it in doubt.
    virtual bool FalhaDeixaGravacaoEmDuvida(const std::exception& erro) const {
        (void)erro;
        return true;
    }

    // The correspondences written by the centre itself in one transaction (PIS/COFINS,
    // CFOP): the data set's connection and its cached rows. Null: the editor saves through
    // GravarNaCentral.
    struct TCorrespondenciasCache {
        platform::db::Connection* Conexao = nullptr;
        platform::db::CachedTable* Tabela = nullptr;
    };
    virtual TCorrespondenciasCache CorrespondenciasCache() { return {}; }
    // Posts a pending edit or insert of the data set to its cached rows.
    virtual void ConfirmarEdicaoPendente() {}

    // The NF-e editor: hides its e-mail tab and shows its general tab, since the centre
    // edits the e-mail fields on a page of its own, on the same record.
    virtual void OcultarEnvioEmail() {}
    // A field of the edited record, read and written by the centre's e-mail page.
    virtual QVariant ValorCampo(const QString& campo) const {
        (void)campo;
        return {};
    }
    virtual void DefinirValorCampo(const QString& campo, const QVariant& valor) {
        (void)campo;
        (void)valor;
    }
};

}  // namespace framework
