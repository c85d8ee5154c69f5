/*
 * Runs a modal pick of one CIOT operation from a grid over the in-memory table Lista. Selecionar
 * drives the order: Preparar stores the manifest keys and the loader, Carregar fills Lista for one
 * view, and exec then waits for the user. Switching views loads again through the same loader, and
 * typing only refilters the rows already in Lista. Both paths end in Filtrar, which refreshes the
 * grid and decides whether "Vincular" is enabled. Confirmar checks the current row and fills
 * FSelecionado just before closing with Accepted, so the result is read only after that.
 */
#include "transport/ciot/telas/ui/frm_ciot_seletor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "framework/messages/core/mensagem_control.h"
#include "platform/ui/grade_dados.h"
#include "transport/ciot/telas/core/seletor_ciot.h"

namespace transport {

using framework::TMensagemControl;

namespace {

const QString kTitulo = QStringLiteral("Selecionar CIOT integrado");

}  // namespace

TfrmCIOTSeletor::TfrmCIOTSeletor(QWidget* parent) : framework::TfrmBasicaSeletor(parent) {
    setObjectName(QStringLiteral("frmCIOTSeletor"));
    setWindowTitle(kTitulo);
    lbDescTela->setText(kTitulo);
    auto* layout = qobject_cast<QVBoxLayout*>(pnCorpo->layout());
    if (!layout) {
        layout = new QVBoxLayout(pnCorpo);
        layout->setContentsMargins(4, 4, 4, 4);
    }
    auto* barra = new QHBoxLayout;
    btDisponiveis = new QPushButton(QString::fromUtf8("Disponíveis"), pnCorpo);
    btDisponiveis->setObjectName(QStringLiteral("btDisponiveis"));
    btVinculados = new QPushButton(QString::fromUtf8("Já vinculados"), pnCorpo);
    btVinculados->setObjectName(QStringLiteral("btVinculados"));
    edBusca = new QLineEdit(pnCorpo);
    edBusca->setObjectName(QStringLiteral("edBusca"));
    edBusca->setMaxLength(12);
    edBusca->setPlaceholderText(QStringLiteral("Buscar pelo CIOT"));
    barra->addWidget(btDisponiveis);
    barra->addWidget(btVinculados);
    barra->addStretch(1);
    barra->addWidget(edBusca);
    layout->addLayout(barra);
    grdLista = new platform::ui::TGradeDados(Lista, pnCorpo);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    grdLista->ExibirLinhaFiltro(false);
    grdLista->DefinirColunas(
        {{QStringLiteral("CIOT"), QStringLiteral("CIOT"), 110},
         {QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade"), 95},
         {QStringLiteral("SITUACAO"), QString::fromUtf8("Situação CIOT"), 105},
         {QStringLiteral("ID_MDFE"), QStringLiteral("MDF-e"), 70},
         {QStringLiteral("ID_SERIE"), QString::fromUtf8("Série"), 50},
         {QStringLiteral("SITUACAO_MDFE"), QString::fromUtf8("Situação MDF-e"), 105},
         {QStringLiteral("VINCULO_ATUAL"), QString::fromUtf8("Vínculo"), 90}});
    layout->addWidget(grdLista, 1);
    btConfirma->setText(QStringLiteral("Vincular"));
    // Stays off until Filtrar finds a current row in Lista, which first happens in the initial
    // Carregar.
    btConfirma->setEnabled(false);

    connect(btDisponiveis, &QPushButton::clicked, this, [this] { AlterarVisao(btDisponiveis); });
    connect(btVinculados, &QPushButton::clicked, this, [this] { AlterarVisao(btVinculados); });
    connect(edBusca, &QLineEdit::textChanged, this, [this] { Filtrar(); });
    connect(grdLista, &platform::ui::TGradeDados::duploClique, this, [this] { Confirmar(); });
    resize(720, 420);
}

TfrmCIOTSeletor::~TfrmCIOTSeletor() = default;

bool TfrmCIOTSeletor::Selecionar(QWidget* AOwner, int Numero, int Serie, const QString& Placa,
                                 const TCarregarVinculosCIOT& CarregarVinculos,
                                 TVinculoCIOT& Vinculo) {
    Vinculo = TVinculoCIOT{};
    // Parented to AOwner but owned here, so the dialog is freed on both return paths and
    // FSelecionado can still be read after exec.
    auto dialogo = std::make_unique<TfrmCIOTSeletor>(AOwner);
    dialogo->Preparar(Numero, Serie, Placa, CarregarVinculos);
    dialogo->Carregar(false);
    if (dialogo->exec() != QDialog::Accepted)
        return false;
    Vinculo = dialogo->FSelecionado;
    return true;
}

void TfrmCIOTSeletor::Preparar(int Numero, int Serie, const QString& Placa,
                               const TCarregarVinculosCIOT& CarregarVinculos) {
    lbDescTela->setText(kTitulo);
    FCarregarVinculos = CarregarVinculos;
    FNumero = Numero;
    FSerie = Serie;
    FPlaca = Placa.trimmed().toUpper();
}

void TfrmCIOTSeletor::Carregar(bool Vinculados) {
    FVinculados = Vinculados;
    // Without a loader Lista is left as it was; Filtrar checks Active() before touching the rows.
    if (FCarregarVinculos)
        FCarregarVinculos(Lista, FNumero, FSerie, FVinculados, FPlaca);
    // Only the button of the other view stays enabled, so the pair also shows which view is
    // loaded.
    btDisponiveis->setEnabled(FVinculados);
    btVinculados->setEnabled(!FVinculados);
    Filtrar();
}

void TfrmCIOTSeletor::AlterarVisao(QPushButton* Botao) {
    Carregar(Botao == btVinculados);
}

void TfrmCIOTSeletor::Filtrar() {
    if (Lista.Active()) {
        // The old filter comes off first, so a search whose pattern is empty leaves every loaded
        // row visible.
        Lista.SetFiltered(false);
        const QString padrao = PadraoBuscaCIOT(edBusca->text());
        if (!padrao.isEmpty()) {
            // The column is looked up once and captured by value; if it is missing, the negative
            // index makes the filter reject every row.
            const int campo = Lista.FieldIndex(QStringLiteral("CIOT"));
            Lista.SetFilter([campo, padrao](const platform::db::MemoryRow& linha) {
                return campo >= 0 && CorrespondeLike(linha.Value(campo).toString(), padrao);
            });
            Lista.SetFiltered(true);
        }
    }
    grdLista->Recarregar();
    // Read after the filter and the grid refresh, because a search without matches must disable
    // the button.
    btConfirma->setEnabled(Lista.Active() && Lista.RecNo() >= 0);
}

void TfrmCIOTSeletor::btConfirmaClick() {
    Confirmar();
}

void TfrmCIOTSeletor::Confirmar() {
    // Repeats the button's condition because a double click on the grid comes here without passing
    // through btConfirma.
    if (!Lista.Active() || Lista.RecNo() < 0)
        return;
    if (Lista.Value(QStringLiteral("SITUACAO")).toString().trimmed() !=
        QLatin1String("CONFIRMADO")) {
        TMensagemControl::ShowAviso(
            QStringLiteral("CIOT"),
            QString::fromUtf8("A operação selecionada não está confirmada."));
        return;
    }
    // True when the row has no link to the current manifest, which covers available operations as
    // well as those linked elsewhere; both need the user's confirmation.
    const bool outroManifesto = Lista.Value(QStringLiteral("VINCULO_ATUAL")).isNull();
    if (outroManifesto &&
        TMensagemControl::ShowConfirmacao(
            QString::fromUtf8("Confirme que o código representa a mesma operação, com partes, "
                              "veículos, rota, período e frete compatíveis."),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FSelecionado.Operacao = Lista.Value(QStringLiteral("ID_OPERACAO")).toLongLong();
    FSelecionado.Codigo = Lista.Value(QStringLiteral("CIOT")).toString();
    FSelecionado.Documento = Lista.Value(QStringLiteral("DOC_GERADOR")).toString();
    // Set only for reuse from another manifest: an available row has outroManifesto true but
    // FVinculados false, and this manifest's own row has the opposite, so both give false.
    FSelecionado.JaVinculado = FVinculados && outroManifesto;
    FecharCom(QDialog::Accepted);
}

}  // namespace transport
