/*
 * Edits one invoice row in a draft table, FRascunho, so that the target table changes only when
 * Aplicar runs. Preparar must come first: it gives the draft its fields, fills its single row with
 * defaults or with the row to edit, and loads the CFOP combo. The editors write to the draft
 * through Escrever, and Exibir shows the draft in the controls. Aplicar checks the required
 * fields, copies the draft to the target and posts it, or cancels the change if anything throws.
 */
#include "transport/cte/editor/ui/frm_cte_nf_cadastro.h"

#include "transport/cte/editor/core/regras_cte_editor.h"
#include "transport/cte/editor/ui/combo_cfop_cte.h"

#include "platform/base/currency.h"
#include "platform/base/recusa.h"
#include "platform/ui/editor_data.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace transport {

using platform::base::Currency;
using platform::db::FieldType;
using platform::db::MemoryTable;

namespace {

// Both texts must begin with their one-digit code, because the combo's handler takes the stored
// value from the first character.
const QString kModelo1 = QStringLiteral("1 - NF Modelo 01/01A e Avulsa");
const QString kModelo4 = QStringLiteral("4 - NF de Produtor");

// Tells which field types have their typed text parsed as Currency instead of being stored as
// text.
bool Monetario(FieldType t) {
    return t == FieldType::Numeric || t == FieldType::Double || t == FieldType::Float;
}

// The note's fields in the order of the row, each with whether it must be filled.
struct TCampoNotaCTe {
    const char* nome;
    bool obrigatorio;
};
// This one list drives the draft's columns, the copying in both directions and the order in which
// missing fields are reported.
constexpr TCampoNotaCTe kCamposNota[] = {
    {"SERIE", true},
    {"NUMERO", true},
    {"DT_EMISSAO", true},
    {"ID_CFOP", true},
    {"ID_MODELO", true},
    {"NUMERO_ROMANEIO", false},
    {"NUMERO_PEDIDO", false},
    {"PESO_TOTAL_EM_KG", false},
    {"PIN", false},
    {"VL_BASE_CALCULO_ICMS", true},
    {"VL_BASE_CALCULO_ICMS_ST", true},
    {"VL_ICMS", true},
    {"VL_ICMS_ST", true},
    {"VL_NF", true},
    {"VL_PRODUTOS", true},
};

// Keeps the order of kCamposNota: false gives all 15 names, true the 11 that must be filled.
QStringList NomesCamposNota(bool soObrigatorios) {
    QStringList r;
    for (const TCampoNotaCTe& c : kCamposNota)
        if (c.obrigatorio || !soObrigatorios)
            r << QString::fromLatin1(c.nome);
    return r;
}

}  // namespace

const QStringList& TfrmCTeNFCadastro::CamposNota() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList campos = NomesCamposNota(false);
    return campos;
}

const QStringList& TfrmCTeNFCadastro::CamposObrigatoriosNota() {
    static const QStringList campos = NomesCamposNota(true);
    return campos;
}

TfrmCTeNFCadastro::TfrmCTeNFCadastro(QWidget* parent) : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCTeNFCadastro"));
    setWindowTitle(QStringLiteral("Nota Fiscal"));
    lbDescTela->setText(QStringLiteral("Nota Fiscal"));
    lbCodigo->hide();
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* nota = new QGroupBox(QStringLiteral("Nota Fiscal"), tbsDados);
    auto* g1 = new QGridLayout(nota);
    auto* valores = new QGroupBox(QString::fromUtf8("Valores"), tbsDados);
    auto* g2 = new QGridLayout(valores);
    raiz->addWidget(nota);
    raiz->addWidget(valores);
    raiz->addStretch(1);

    // Makes a label and its editor in neighbouring columns and ties the editor to a draft field.
    // Text is stored when editing finishes, not on each keystroke, so a half-typed amount is never
    // parsed.
    const auto texto = [this](QGroupBox* grupo, QGridLayout* g, const QString& rotulo, int linha,
                              int coluna, const char* campo, const char* nome) {
        auto* e = new QLineEdit(grupo);
        e->setObjectName(QString::fromLatin1(nome));
        g->addWidget(new QLabel(rotulo, grupo), linha, coluna);
        g->addWidget(e, linha, coluna + 1);
        // Exibir goes through FTextos, so an editor missing from it would never show the draft's
        // value.
        FTextos.append({QString::fromLatin1(campo), e});
        connect(e, &QLineEdit::editingFinished, this, [this, e, c = QString::fromLatin1(campo)] {
            // Before Preparar the draft has no fields, and the typed text is ignored.
            const int i = FRascunho.FieldIndex(c);
            if (i < 0)
                return;
            const QString t = e->text().trimmed();
            // Blank text becomes null, not an empty string, because Aplicar recognises a missing
            // field by isNull.
            if (t.isEmpty()) {
                Escrever(c, QVariant());
            } else if (Monetario(FRascunho.FieldDef(i).type)) {
                const std::optional<Currency> v = Currency::Parse(t);
                // Text that is no amount is stored as null; the Exibir below then empties the
                // editor, and a required field counts as missing.
                Escrever(c, v ? QVariant::fromValue(*v) : QVariant());
            } else {
                Escrever(c, t);
            }
            // Shows the value as it was stored: trimmed, and amounts with two decimals.
            Exibir();
        });
        return e;
    };
    edSerie = texto(nota, g1, QString::fromUtf8("Série*"), 0, 0, "SERIE", "edSerie");
    edSerie->setValidator(new QIntValidator(0, 999, edSerie));
    edNumero = texto(nota, g1, QString::fromUtf8("Número*"), 0, 2, "NUMERO", "edNumero");
    edNumero->setValidator(new QIntValidator(0, 999999999, edNumero));
    g1->addWidget(new QLabel(QString::fromUtf8("Data Emissão*"), nota), 1, 0);
    edEmissao = new platform::ui::TEditorData(nota);
    edEmissao->setObjectName(QStringLiteral("edEmissao"));
    g1->addWidget(edEmissao, 1, 1);
    // An empty editor is written as null, so that the required date is seen as missing.
    connect(edEmissao, &QDateTimeEdit::dateChanged, this, [this] {
        Escrever(QStringLiteral("DT_EMISSAO"),
                 edEmissao->Vazio() ? QVariant() : QVariant(edEmissao->Data()));
    });
    g1->addWidget(new QLabel(QStringLiteral("CFOP*"), nota), 1, 2);
    cbCFOP = new QComboBox(nota);
    cbCFOP->setObjectName(QStringLiteral("cbCFOP"));
    g1->addWidget(cbCFOP, 1, 3);
    // The activated signal comes only from a user's choice, so setting the index in Exibir does
    // not write to the draft. The stored value is the item's data, not its text.
    connect(cbCFOP, &QComboBox::activated, this, [this](int i) {
        Escrever(QStringLiteral("ID_CFOP"), i < 0 ? QVariant() : cbCFOP->itemData(i));
    });
    g1->addWidget(new QLabel(QStringLiteral("Modelo*"), nota), 2, 0);
    cbModelo = new QComboBox(nota);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    cbModelo->addItems({QString(), kModelo1, kModelo4});
    g1->addWidget(cbModelo, 2, 1);
    connect(cbModelo, &QComboBox::activated, this, [this](int) {
        const QString item = cbModelo->currentText();
        // "4 - NF de Produtor" is stored as 4, and the blank first item as null.
        Escrever(QStringLiteral("ID_MODELO"),
                 item.isEmpty() ? QVariant() : QVariant(item.left(1).toInt()));
    });
    edRomaneio = texto(nota, g1, QString::fromUtf8("Número do Romaneio da NF"), 3, 0,
                       "NUMERO_ROMANEIO", "edRomaneio");
    edPedido = texto(nota, g1, QString::fromUtf8("Número do Pedido da NF"), 3, 2, "NUMERO_PEDIDO",
                     "edPedido");
    edBaseICMS = texto(valores, g2, QString::fromUtf8("Base de cálculo do ICMS*"), 0, 0,
                       "VL_BASE_CALCULO_ICMS", "edBaseICMS");
    edICMS = texto(valores, g2, QStringLiteral("Valor do ICMS*"), 0, 2, "VL_ICMS", "edICMS");
    edBaseICMSST = texto(valores, g2, QString::fromUtf8("Base de cálculo do ICMS ST*"), 1, 0,
                         "VL_BASE_CALCULO_ICMS_ST", "edBaseICMSST");
    edICMSST =
        texto(valores, g2, QStringLiteral("Valor do ICMS ST*"), 1, 2, "VL_ICMS_ST", "edICMSST");
    edPeso =
        texto(valores, g2, QStringLiteral("Peso total em Kg"), 2, 0, "PESO_TOTAL_EM_KG", "edPeso");
    edPin = texto(valores, g2, QStringLiteral("Pin"), 2, 2, "PIN", "edPin");
    edProdutos =
        texto(valores, g2, QStringLiteral("Valor do Produtos*"), 3, 0, "VL_PRODUTOS", "edProdutos");
    edValorNota =
        texto(valores, g2, QStringLiteral("Valor da Nota*"), 3, 2, "VL_NF", "edValorNota");
}

// Origem supplies the field types, and when editing also the values of its current row, so it must
// already stand on the row to edit.
void TfrmCTeNFCadastro::Preparar(MemoryTable& Origem, MemoryTable& FonteCFOP, bool Inclusao) {
    FRascunho.Clear();
    for (const QString& campo : CamposNota()) {
        const int i = Origem.FieldIndex(campo);
        // A field Origem lacks still gets a text column, so the draft has the full list. For the
        // others the type is copied, which decides whether their text is parsed as an amount.
        platform::db::MemoryField f =
            i >= 0 ? Origem.FieldDef(i) : platform::db::MakeField(campo, FieldType::VarChar);
        // Whether a field is required follows this form's list, whatever the source table says.
        f.required = CamposObrigatoriosNota().contains(campo);
        FRascunho.AddField(f);
    }
    FRascunho.Open();
    // The draft has just this one row; Escrever drops writes while there is none.
    FRascunho.Append();
    if (Inclusao) {
        setWindowTitle(QStringLiteral("Nova nota fiscal"));
        lbDescTela->setText(QStringLiteral("Nova nota fiscal"));
        FRascunho.SetValue(QStringLiteral("DT_EMISSAO"), QDate::currentDate());
        // Required amounts start at zero and so already count as filled. Series, number, CFOP and
        // model stay null and have to be entered.
        for (const QString& campo : CamposObrigatoriosNota())
            if (campo.startsWith(QLatin1String("VL_")))
                FRascunho.SetValue(campo, QVariant::fromValue(Currency()));
    } else {
        setWindowTitle(QStringLiteral("Editar nota fiscal"));
        lbDescTela->setText(QStringLiteral("Editar nota fiscal"));
        for (const QString& campo : CamposNota())
            if (Origem.FieldIndex(campo) >= 0)
                FRascunho.SetValue(campo, Origem.Value(campo));
    }
    // The items must be in the combo before Exibir, which looks for the draft's CFOP among them.
    PreencherComboCFOPCTe(*cbCFOP, FonteCFOP, [](const QString& c, const QString& d) {
        return QStringLiteral("%1 - %2").arg(c, d);
    });
    Exibir();
}

void TfrmCTeNFCadastro::Escrever(const QString& Campo, const QVariant& Valor) {
    // An editor can signal before Preparar has made the row; such a write is dropped.
    if (FRascunho.Active() && !FRascunho.IsEmpty())
        FRascunho.SetValue(Campo, Valor);
}

// Copies the draft to the controls and never the other way. The signal blockers keep a control
// being filled from writing its value back.
void TfrmCTeNFCadastro::Exibir() {
    for (const auto& [campo, editor] : FTextos) {
        const QVariant v = FRascunho.Value(campo);
        const QSignalBlocker b(editor);
        // Amounts are recognised by the type of the stored value, not by field name, and shown
        // with two decimals; null gives an empty editor.
        if (v.metaType() == QMetaType::fromType<Currency>())
            editor->setText(v.value<Currency>().ToString(2));
        else
            editor->setText(v.isNull() ? QString() : v.toString().trimmed());
    }
    {
        const QSignalBlocker b(edEmissao);
        edEmissao->DefinirData(FRascunho.Value(QStringLiteral("DT_EMISSAO")).toDate());
    }
    {
        const QSignalBlocker b(cbCFOP);
        // findData gives -1 for a code that is not in the list. The first item is then shown,
        // while the draft keeps its code until the user picks another.
        const int i = cbCFOP->findData(FRascunho.Value(QStringLiteral("ID_CFOP")));
        cbCFOP->setCurrentIndex(
            FRascunho.Value(QStringLiteral("ID_CFOP")).isNull() ? 0 : std::max(i, 0));
    }
    {
        const QSignalBlocker b(cbModelo);
        const QVariant m = FRascunho.Value(QStringLiteral("ID_MODELO"));
        const int codigo = m.isNull() ? 0 : m.toInt();
        // Code 1 is item 1, code 4 is item 2, and any other code shows the blank item. A stored 55
        // would look blank yet remain 55 in the draft.
        cbModelo->setCurrentIndex(codigo == 1 ? 1 : codigo == 4 ? 2 : 0);
    }
}

// For an edit, Destino must stand on the row to change, since Edit works on the current one.
void TfrmCTeNFCadastro::Aplicar(MemoryTable& Destino, bool Inclusao,
                                const std::function<void(MemoryTable&)>& Postar) {
    QStringList rotulos;
    for (const QString& campo : CamposObrigatoriosNota()) {
        // The check reads the draft before Destino is touched, so a refusal leaves the target as
        // it was. Only null counts as missing; a zero amount passes.
        if (!FRascunho.Value(campo).isNull())
            continue;
        const int i = Destino.FieldIndex(campo);
        rotulos << (i >= 0 ? Destino.FieldDef(i).Label() : campo);
    }
    // All missing fields are gathered first, so the user gets them in one message. The label comes
    // from Destino, or the field name when it has no such field.
    if (!rotulos.isEmpty())
        throw platform::base::ERecusa(
            TextoCamposObrigatoriosCTe(kPreenchaObrigatoriosNotaCTe, rotulos));
    try {
        if (Inclusao)
            Destino.Insert();
        else
            Destino.Edit();
        // Nulls are copied too, so an optional field emptied in the form is also emptied in the
        // target. Fields Destino lacks are skipped.
        for (const QString& campo : CamposNota())
            if (Destino.FieldIndex(campo) >= 0)
                Destino.SetValue(campo, FRascunho.Value(campo));
        // Postar replaces Post and does not precede it, so the callback has to post the row
        // itself.
        if (Postar)
            Postar(Destino);
        else
            Destino.Post();
    } catch (...) {
        // Ends the open insert or edit so that no half-filled row stays behind, then passes the
        // error on. The draft is untouched, so the user can correct it and apply again.
        Destino.Cancel();
        throw;
    }
}

}  // namespace transport
