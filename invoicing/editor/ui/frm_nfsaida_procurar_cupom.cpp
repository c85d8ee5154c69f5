/*
 * Search window for choosing several fiscal coupons. The constructor builds the bar, the hidden
 * filter panel and the grid; the first show loads the customer list, and every show runs a search.
 * Two states are kept apart: the panel's widgets are a draft, while FFiltroAplicado is what
 * searches and the summary line use, and only btAplicarClick copies the one into the other. A
 * search combines that filter with the quick text, refills the in-memory Dados behind the grid,
 * and confirming reads the marked rows back from Dados by field name.
 */
#include "invoicing/editor/ui/frm_nfsaida_procurar_cupom.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"

namespace invoicing {

using framework::TMensagemControl;
using platform::db::FieldType;

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// Midnight at the start of the day; both ends of the period are stored this way, so the panel and
// the summary can take the date part back unchanged.
QDateTime InicioDoDia(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

}  // namespace

// The build order matters: MontarBarra creates the bar that InserirBarra places, and
// MontarPainelFiltros creates the panel that parents the filter widgets. The connections come
// after both, once the buttons they use exist. No query is made here, so a window can be built
// without touching the database.
TfrmNFSaidaProcurarCupom::TfrmNFSaidaProcurarCupom(std::unique_ptr<IConsultaCupomFiscal> consulta,
                                                   const QDate& hoje, QWidget* parent)
    : TfrmProcuraComFiltros(parent, QStringLiteral("frmNFSaidaProcurarCupom"),
                            kTituloProcurarCupom),
      FConsulta(std::move(consulta)),
      FHoje(hoje) {
    QHBoxLayout* linha = MontarBarra(255, QStringLiteral("Número da NFC-e, COO ou cliente..."));
    // The row's parent widget is the bar itself, so the extra button belongs to the bar and moves
    // with it.
    btSelecionarTudo = new QPushButton(QStringLiteral("Selecionar Tudo"), linha->parentWidget());
    linha->addWidget(btSelecionarTudo);
    lbResumoFiltro = new QLabel(pnCorpo);
    lbResumoFiltro->setObjectName(QStringLiteral("lbResumoFiltro"));
    InserirBarra(lbResumoFiltro);

    // The filter panel, shown under "Filtros".
    QFormLayout* form = MontarPainelFiltros();
    LinhaPeriodo(form);
    cbCliente = new QComboBox(pnFiltros);
    cbCliente->setMinimumWidth(320);
    form->addRow(QStringLiteral("Cliente"), cbCliente);
    edtCOOInicial = new QLineEdit(pnFiltros);
    edtCOOFinal = new QLineEdit(pnFiltros);
    // The upper limit of nine digits fits a 32-bit int, so the toInt calls in btAplicarClick
    // cannot overflow. A blank field is still possible and is read there as 0, meaning no bound.
    for (QLineEdit* e : {edtCOOInicial, edtCOOFinal})
        e->setValidator(new QIntValidator(0, 999999999, e));
    auto* coo = new QHBoxLayout();
    coo->addWidget(edtCOOInicial);
    coo->addWidget(new QLabel(QStringLiteral("a"), pnFiltros));
    coo->addWidget(edtCOOFinal);
    form->addRow(QStringLiteral("COO"), coo);
    cbOrdem = new QComboBox(pnFiltros);
    // The positions are used as values elsewhere: 0 is the emission date and 1 is COO in
    // PreencherPainel, btAplicarClick and btLimparFiltrosClick. Reordering these items means
    // changing all three.
    cbOrdem->addItems({QStringLiteral("Data de Emissao"), QStringLiteral("COO")});
    form->addRow(QStringLiteral("Ordem"), cbOrdem);
    BotoesFiltros(form);
    pnFiltros->adjustSize();
    // Without this the panel, being a child of the window, would appear together with it on the
    // first show.
    pnFiltros->hide();

    connect(btFiltros, &QPushButton::clicked, this, [this] { btFiltrosClick(); });
    connect(btSelecionarTudo, &QPushButton::clicked, this, [this] { btSelecionarTudoClick(); });
    connect(btAplicar, &QPushButton::clicked, this, [this] { btAplicarClick(); });
    connect(btCancelarFiltros, &QPushButton::clicked, this, [this] { btCancelarFiltrosClick(); });
    connect(btLimparFiltros, &QPushButton::clicked, this, [this] { btLimparFiltrosClick(); });

    // Buscar appends its values by position, so this field order and the Append list there must
    // change together. CUF_IDCPFISCAL gets no grid column below; it is loaded so that
    // btConfirmaClick can return the ID of a marked row.
    DefinirCampos({{"CUF_IDCPFISCAL", FieldType::BigInt},
                   {"CUF_ECF", FieldType::Integer, 0, "000"},
                   {"DFE_NUMERO", FieldType::Integer},
                   {"CUF_COOCUPOM", FieldType::Integer, 0, "000000"},
                   {"CUF_DTEMISSAO", FieldType::Timestamp},
                   {"CUF_VLRPRODUTOS", FieldType::Numeric},
                   {"CUF_CLIRAZAOSOCIAL", FieldType::VarChar, 255}});
    gridDados->DefinirColunas({{"CUF_ECF", QStringLiteral("ECF"), 50},
                               {"DFE_NUMERO", QStringLiteral("NFC-e"), 80},
                               {"CUF_COOCUPOM", QStringLiteral("COO"), 80},
                               {"CUF_DTEMISSAO", QStringLiteral("Emissão"), 130},
                               {"CUF_VLRPRODUTOS", QStringLiteral("Valor Produtos"), 110,
                                platform::ui::TResumoColuna::rcSoma},
                               {"CUF_CLIRAZAOSOCIAL", QStringLiteral("Razão Social"), 300}});
    gridDados->DefinirSelecaoMultipla(true);

    // The default period is the whole month of FHoje: for 15/02/2024 it runs from 01/02/2024 to
    // 29/02/2024, because daysInMonth follows leap years. btLimparFiltrosClick repeats these
    // defaults for the panel.
    FFiltroAplicado.Inicio = InicioDoDia(QDate(FHoje.year(), FHoje.month(), 1));
    FFiltroAplicado.Fim = InicioDoDia(QDate(FHoje.year(), FHoje.month(), FHoje.daysInMonth()));
    FFiltroAplicado.Ordem = TOrdemCupomFiscal::ocCOO;
    lbResumoFiltro->setText(ResumoFiltro());
    resize(900, 480);
}

TfrmNFSaidaProcurarCupom::~TfrmNFSaidaProcurarCupom() = default;

// Describes the applied filter, not what is being typed in the panel. The customer's name is
// looked up in FClientes, so an ID absent from that list adds nothing to the text.
QString TfrmNFSaidaProcurarCupom::ResumoFiltro() const {
    const TFiltroCupomFiscal& f = FFiltroAplicado;
    QString r =
        QStringLiteral("Período: %1 a %2")
            .arg(f.Inicio.date().toString(kFormatoData), f.Fim.date().toString(kFormatoData));
    if (f.Cliente > 0)
        for (const TClienteCupomFiscal& c : FClientes)
            if (c.ID == f.Cliente)
                r += QStringLiteral("   |   Cliente ") + c.RazaoSocial;
    // Zero stands for a bound not given, and the COO part is left out when both are zero. Bounds
    // 100 and 200 give "COO 100 a 200".
    if (f.COOInicial > 0 || f.COOFinal > 0)
        r += QStringLiteral("   |   COO %1 a %2").arg(f.COOInicial).arg(f.COOFinal);
    r += QStringLiteral("   |   Ordem: ") + (f.Ordem == TOrdemCupomFiscal::ocCOO
                                                 ? QStringLiteral("COO")
                                                 : QStringLiteral("Data de Emissao"));
    return r;
}

void TfrmNFSaidaProcurarCupom::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBusca::showEvent(evento);
    // The flag drops before the work starts, so the customer list is read once per window and a
    // failed read is not repeated on later shows.
    if (FPrimeiraExibicao) {
        FPrimeiraExibicao = false;
        if (!FConsulta)
            FConsulta =
                std::make_unique<TConsultaCupomFiscalFireDAC>(QStringLiteral("DtmConn_Firebird"));
        try {
            FClientes = FConsulta->ListarClientes();
        } catch (const std::exception& e) {
            // A failed list does not block the window: the combo keeps just its blank entry and
            // the search below still runs.
            FClientes.clear();
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
        cbCliente->clear();
        // The blank entry carries 0, the value that means any customer in the filter. It must stay
        // first, since PreencherPainel and btLimparFiltrosClick go back to index 0.
        cbCliente->addItem(QString(), 0);
        for (const TClienteCupomFiscal& c : FClientes)
            cbCliente->addItem(
                QStringLiteral("%1 - %2, %3").arg(c.RazaoSocial, c.Endereco, c.Numero), c.ID);
    }
    Buscar(false);
    edtTermoProcura->setFocus();
}

void TfrmNFSaidaProcurarCupom::Procurar(bool avisarVazio) {
    Buscar(avisarVazio);
}

void TfrmNFSaidaProcurarCupom::Buscar(bool avisarVazio) {
    // Repeated from showEvent because Buscar is public and may run before the window is first
    // shown.
    if (!FConsulta)
        FConsulta =
            std::make_unique<TConsultaCupomFiscalFireDAC>(QStringLiteral("DtmConn_Firebird"));
    // The quick text goes into a copy, so it never becomes part of the applied filter and clearing
    // it brings back the full filtered list.
    TFiltroCupomFiscal f = FFiltroAplicado;
    f.TextoRapido = edtTermoProcura->text().trimmed();
    std::vector<TCupomFiscalConsulta> cupons;
    try {
        cupons = FConsulta->Buscar(f);
    } catch (const std::exception& e) {
        // The query fills a local vector before Dados is touched; on failure FalhaBusca empties
        // the grid, so rows of an earlier search do not remain under the new criteria.
        FalhaBusca(e);
        return;
    }
    Dados.Close();
    Dados.Open();
    for (const TCupomFiscalConsulta& c : cupons) {
        Dados.Append({QVariant::fromValue(c.Referencia.ID), c.Referencia.ECF, c.NumeroDocumento,
                      c.Referencia.COO, c.Emissao, QVariant::fromValue(c.ValorProdutos),
                      c.RazaoSocial});
        Dados.Post();
    }
    // The grid is brought up to date before the message, so the user sees the empty list behind
    // it.
    ConcluirCarga(!cupons.empty());
    if (avisarVazio && cupons.empty())
        TMensagemControl::ShowInformacao(
            kTituloProcurarCupom,
            QStringLiteral("Nenhum cupom fiscal encontrado para os filtros informados."));
}

// Reloads the panel from the applied filter each time it opens, which is how values typed and then
// cancelled are discarded.
void TfrmNFSaidaProcurarCupom::PreencherPainel() {
    edtDataInicial->setDate(FFiltroAplicado.Inicio.date());
    edtDataFinal->setDate(FFiltroAplicado.Fim.date());
    const int cliente = cbCliente->findData(FFiltroAplicado.Cliente);
    // findData gives -1 for a customer missing from the list, which would leave the combo with no
    // current entry; the blank one is used instead.
    cbCliente->setCurrentIndex(cliente < 0 ? 0 : cliente);
    edtCOOInicial->setText(
        FFiltroAplicado.COOInicial > 0 ? QString::number(FFiltroAplicado.COOInicial) : QString());
    edtCOOFinal->setText(FFiltroAplicado.COOFinal > 0 ? QString::number(FFiltroAplicado.COOFinal)
                                                      : QString());
    cbOrdem->setCurrentIndex(FFiltroAplicado.Ordem == TOrdemCupomFiscal::ocCOO ? 1 : 0);
}

// Works as a toggle: a click while the panel is open closes it exactly as Cancelar does.
void TfrmNFSaidaProcurarCupom::btFiltrosClick() {
    if (pnFiltros->isVisible()) {
        btCancelarFiltrosClick();
        return;
    }
    PreencherPainel();
    pnFiltros->adjustSize();
    MostrarPainelFiltros(pnFiltros, btFiltros);
    edtDataInicial->setFocus();
}

// Every check comes before the first assignment, so a refusal leaves the applied filter untouched
// and the panel open with the typed values. A period of one day is accepted, as only a start after
// the end is refused.
void TfrmNFSaidaProcurarCupom::btAplicarClick() {
    const QDate inicio = edtDataInicial->date(), fim = edtDataFinal->date();
    if (!inicio.isValid() || !fim.isValid() || inicio > fim) {
        TMensagemControl::ShowAviso(kTituloProcurarCupom,
                                    QStringLiteral("Informe um período válido."));
        edtDataInicial->setFocus();
        return;
    }
    const int cooInicial = edtCOOInicial->text().trimmed().toInt();
    const int cooFinal = edtCOOFinal->text().trimmed().toInt();
    // A blank final COO reads as 0 and is not compared: 500 with no end passes, while 500 to 100
    // is refused.
    if (cooFinal > 0 && cooFinal < cooInicial) {
        TMensagemControl::ShowAviso(
            kTituloProcurarCupom,
            QStringLiteral("O COO inicial não pode ser maior que o COO final."));
        edtCOOInicial->setFocus();
        return;
    }
    FFiltroAplicado.Inicio = InicioDoDia(inicio);
    FFiltroAplicado.Fim = InicioDoDia(fim);
    FFiltroAplicado.COOInicial = cooInicial;
    FFiltroAplicado.COOFinal = cooFinal;
    FFiltroAplicado.Ordem =
        cbOrdem->currentIndex() == 1 ? TOrdemCupomFiscal::ocCOO : TOrdemCupomFiscal::ocEmissao;
    FFiltroAplicado.Cliente = cbCliente->currentData().toInt();
    lbResumoFiltro->setText(ResumoFiltro());
    pnFiltros->hide();
    Buscar(false);
    edtTermoProcura->setFocus();
}

void TfrmNFSaidaProcurarCupom::btCancelarFiltrosClick() {
    pnFiltros->hide();
    edtTermoProcura->setFocus();
}

// Resets the panel's widgets only. The applied filter, the summary and the grid stay as they are
// until Aplicar, so Cancelar can still undo this.
void TfrmNFSaidaProcurarCupom::btLimparFiltrosClick() {
    edtDataInicial->setDate(QDate(FHoje.year(), FHoje.month(), 1));
    edtDataFinal->setDate(QDate(FHoje.year(), FHoje.month(), FHoje.daysInMonth()));
    edtCOOInicial->clear();
    edtCOOFinal->clear();
    cbCliente->setCurrentIndex(0);
    cbOrdem->setCurrentIndex(1);
}

void TfrmNFSaidaProcurarCupom::btSelecionarTudoClick() {
    if (Dados.Active())
        gridDados->MarcarTudo();
}

// Builds the choice in a local list and stores it before the base class confirms, because
// ProcurarCupomFiscal reads it once the window has closed. With nothing marked the window stays
// open.
void TfrmNFSaidaProcurarCupom::btConfirmaClick() {
    std::vector<TCupomReferencia> escolhidos;
    for (int posicao : gridDados->PosicoesSelecionadas()) {
        TCupomReferencia r;
        r.ID =
            Dados.ValueAt(posicao, Dados.FieldIndex(QStringLiteral("CUF_IDCPFISCAL"))).toLongLong();
        r.ECF = Dados.ValueAt(posicao, Dados.FieldIndex(QStringLiteral("CUF_ECF"))).toInt();
        r.COO = Dados.ValueAt(posicao, Dados.FieldIndex(QStringLiteral("CUF_COOCUPOM"))).toInt();
        escolhidos.push_back(r);
    }
    if (escolhidos.empty()) {
        TMensagemControl::ShowAviso(kTituloProcurarCupom,
                                    QStringLiteral("Selecione ao menos um cupom fiscal."));
        return;
    }
    FCuponsSelecionados = std::move(escolhidos);
    framework::TfrmBasicaSeletor::btConfirmaClick();
}

// Gives back the choice only for an accepted window, so an empty list means cancelled. The list is
// copied out because the window is destroyed on return.
std::vector<TCupomReferencia> TfrmNFSaidaProcurarCupom::ProcurarCupomFiscal(
    std::unique_ptr<IConsultaCupomFiscal> consulta,
    const std::function<int(TfrmNFSaidaProcurarCupom&)>& exibir) {
    TfrmNFSaidaProcurarCupom janela(std::move(consulta));
    const int r = exibir ? exibir(janela) : janela.exec();
    if (r != QDialog::Accepted)
        return {};
    return janela.FCuponsSelecionados;
}

}  // namespace invoicing
