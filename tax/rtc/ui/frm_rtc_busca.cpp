/*
 * Two modal search dialogs that filter a table held in memory and hand back the code of its
 * current row. The classification dialog fills the table from the database in Carregar, which has
 * to succeed before the dialog is run; the indicator dialog fills it in its constructor from
 * IndicadoresOperacaoNFSe. Typing leads to BuscaChange, which replaces the filter and goes back to
 * the first row. The static Selecionar methods run the whole cycle for a caller.
 */
#include "tax/rtc/ui/frm_rtc_busca.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/errors.h"
#include "platform/fxutil/chave_sem_acentos.h"
#include "platform/ui/grade_dados.h"
#include "tax/rtc/core/calculo_rtc.h"
#include "tax/rtc/store/catalogo_rtc_store.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tax {

namespace {

// Puts the box above whatever the body already holds. With a layout other than a QVBoxLayout it is
// still created as a child of the body, but not placed in the layout.
QLineEdit* CriarBusca(QWidget* Corpo, const QString& Dica) {
    auto* e = new QLineEdit(Corpo);
    e->setObjectName(QStringLiteral("edBusca"));
    e->setPlaceholderText(Dica);
    if (auto* layout = qobject_cast<QVBoxLayout*>(Corpo->layout()))
        layout->insertWidget(0, e);
    return e;
}

}  // namespace

TfrmRTCBuscaClassificacao::TfrmRTCBuscaClassificacao(QWidget* parent)
    : framework::TfrmBasicaBusca(parent) {
    setObjectName(QStringLiteral("frmRTCBuscaClassificacao"));
    setWindowTitle(QString::fromUtf8("Buscar classificação tributária"));
    lbDescTela->setText(QString::fromUtf8("Classificações para NF-e"));
    edBusca =
        CriarBusca(pnCorpo, QString::fromUtf8("Buscar por cClassTrib, CST IBS/CBS ou descrição"));
    connect(edBusca, &QLineEdit::textChanged, this, [this] { BuscaChange(); });
    gridDados->DefinirColunas({{QStringLiteral("CCLASSTRIB"), QStringLiteral("cClassTrib"), 90},
                               {QStringLiteral("CST_IBSCBS"), QStringLiteral("CST IBS/CBS"), 90},
                               {QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição"), 460}});
    // Focus given to the dialog passes to the search box, so the user can type at once.
    setFocusProxy(edBusca);
}

TfrmRTCBuscaClassificacao::~TfrmRTCBuscaClassificacao() = default;

// The rows are copied into Dados, so the connection is closed straight away and searching needs no
// database. A failure is shown here, and callers need only look at the result.
bool TfrmRTCBuscaClassificacao::Carregar(const QString& Definicao,
                                         TDocumentoClassificacaoRTC Documento) {
    try {
        FConexao = std::make_unique<platform::db::Connection>(Definicao);
        CarregarClassificacoesRTC(*FConexao, Documento, Dados);
        FConexao->Close();
        Dados.First();
        DadosAlterados();
        return true;
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(
            QString::fromUtf8("Não foi possível carregar as classificações. ") +
            platform::db::ErrorText(e));
        return false;
    }
}

void TfrmRTCBuscaClassificacao::BuscaChange() {
    const QString texto = edBusca->text().trimmed();
    // The old filter is switched off first; with a blank search text it stays off and the full
    // list is shown.
    Dados.SetFiltered(false);
    if (!texto.isEmpty()) {
        // The text is captured by value because the filter is kept by the table and runs after
        // this method has returned.
        Dados.SetFilter([texto](const platform::db::MemoryRow& linha) {
            TClassificacaoRTC c;
            // Codes are trimmed so that padding cannot spoil an exact comparison. Only these three
            // columns are filled in, so the match cannot rely on other fields of the
            // classification.
            c.Codigo = linha.Value(QStringLiteral("CCLASSTRIB")).toString().trimmed();
            c.CST = linha.Value(QStringLiteral("CST_IBSCBS")).toString().trimmed();
            c.Descricao = linha.Value(QStringLiteral("DESCRICAO")).toString();
            return ClassificacaoAtendeBusca(c, texto);
        });
        Dados.SetFiltered(true);
    }
    // The cursor goes to the first row under the new filter, since Selecionar later takes the code
    // from the current row.
    Dados.First();
    DadosAlterados();
}

// Codigo is written only on acceptance; after a cancel or a failed load it keeps the value the
// caller had in it.
bool TfrmRTCBuscaClassificacao::Selecionar(QWidget* Owner, const QString& Definicao,
                                           TDocumentoClassificacaoRTC Documento, QString& Codigo) {
    TfrmRTCBuscaClassificacao janela(Owner);
    if (!janela.Carregar(Definicao, Documento))
        return false;
    janela.edBusca->setFocus();
    if (janela.exec() != QDialog::Accepted)
        return false;
    Codigo = janela.Dados.Value(QStringLiteral("CCLASSTRIB")).toString().trimmed();
    return true;
}

TfrmRTCBuscaIndicadorNFSe::TfrmRTCBuscaIndicadorNFSe(QWidget* parent)
    : framework::TfrmBasicaBusca(parent) {
    setObjectName(QStringLiteral("frmRTCBuscaIndicadorNFSe"));
    setWindowTitle(QString::fromUtf8("Indicador de operação"));
    lbDescTela->setText(QString::fromUtf8("Indicador de operação da NFS-e"));
    edBusca = CriarBusca(pnCorpo, QString::fromUtf8("Buscar por código ou descrição"));
    connect(edBusca, &QLineEdit::textChanged, this, [this] { BuscaChange(); });
    // The table is closed and cleared before its fields are defined, and opened before rows are
    // appended; the values in Append follow the order of the fields.
    Dados.Close();
    Dados.Clear();
    platform::db::MemoryField codigo;
    codigo.name = QStringLiteral("CODIGO");
    codigo.size = 6;
    Dados.AddField(codigo);
    platform::db::MemoryField descricao;
    descricao.name = QStringLiteral("DESCRICAO");
    descricao.size = 512;
    Dados.AddField(descricao);
    Dados.Open();
    for (const auto& i : IndicadoresOperacaoNFSe())
        Dados.Append({i.Codigo, i.Descricao});
    Dados.First();
    gridDados->DefinirColunas({{QStringLiteral("CODIGO"), QString::fromUtf8("Código"), 80},
                               {QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição"), 520}});
    DadosAlterados();
    setFocusProxy(edBusca);
}

// A blank code leaves the cursor where it was, on the first row after construction. A code that is
// not in the list is not reported.
void TfrmRTCBuscaIndicadorNFSe::Posicionar(const QString& Codigo) {
    if (!Codigo.trimmed().isEmpty())
        Dados.Locate({QStringLiteral("CODIGO")}, {Codigo.trimmed()});
    DadosAlterados();
}

void TfrmRTCBuscaIndicadorNFSe::BuscaChange() {
    const QString texto = edBusca->text().trimmed();
    Dados.SetFiltered(false);
    if (!texto.isEmpty()) {
        // A part of the code is enough here, whatever its case; otherwise the description is
        // tried. Typing 01 therefore keeps the codes that contain 01 anywhere.
        Dados.SetFilter([texto](const platform::db::MemoryRow& linha) {
            return linha.Value(QStringLiteral("CODIGO"))
                       .toString()
                       .contains(texto, Qt::CaseInsensitive) ||
                   platform::fxutil::ContemSemAcentos(
                       linha.Value(QStringLiteral("DESCRICAO")).toString(), texto);
        });
        Dados.SetFiltered(true);
    }
    Dados.First();
    DadosAlterados();
}

bool TfrmRTCBuscaIndicadorNFSe::Selecionar(QWidget* Owner, const QString& CodigoAtual,
                                           QString& Codigo) {
    // Cleared before the dialog opens so that a cancel returns an empty code, even when the caller
    // passes the variable that held the current one.
    Codigo.clear();
    TfrmRTCBuscaIndicadorNFSe janela(Owner);
    janela.Posicionar(CodigoAtual);
    janela.edBusca->setFocus();
    if (janela.exec() != QDialog::Accepted)
        return false;
    Codigo = janela.Dados.Value(QStringLiteral("CODIGO")).toString().trimmed();
    return true;
}

}  // namespace tax
