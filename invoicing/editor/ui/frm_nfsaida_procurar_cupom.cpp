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

QDateTime InicioDoDia(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

}  // namespace

TfrmNFSaidaProcurarCupom::TfrmNFSaidaProcurarCupom(std::unique_ptr<IConsultaCupomFiscal> consulta,
                                                   const QDate& hoje, QWidget* parent)
    : framework::TfrmBasicaBusca(parent), FConsulta(std::move(consulta)), FHoje(hoje) {
    setObjectName(QStringLiteral("frmNFSaidaProcurarCupom"));
    setWindowTitle(kTituloProcurarCupom);
    lbDescTela->setText(QStringLiteral("Procurar cupom fiscal"));
    SetTudoMaisculo(false);
    auto* barra = new QWidget(pnCorpo);
    auto* linha = new QHBoxLayout(barra);
    linha->setContentsMargins(0, 0, 0, 4);
    edtTermoProcura = new QLineEdit(barra);
    edtTermoProcura->setObjectName(QStringLiteral("edtTermoProcura"));
    edtTermoProcura->setMaxLength(255);
    edtTermoProcura->setPlaceholderText(QStringLiteral("Número da NFC-e, COO ou cliente..."));
    btProcura = new QPushButton(QStringLiteral("Buscar"), barra);
    btLimparBusca = new QPushButton(QStringLiteral("Limpar busca"), barra);
    btFiltros = new QPushButton(QStringLiteral("Filtros"), barra);
    btSelecionarTudo = new QPushButton(QStringLiteral("Selecionar Tudo"), barra);
    linha->addWidget(edtTermoProcura, 1);
    for (QPushButton* b : {btProcura, btLimparBusca, btFiltros, btSelecionarTudo})
        linha->addWidget(b);
    lbResumoFiltro = new QLabel(pnCorpo);
    lbResumoFiltro->setObjectName(QStringLiteral("lbResumoFiltro"));
    if (auto* corpo = qobject_cast<QVBoxLayout*>(pnCorpo->layout())) {
        corpo->insertWidget(0, barra);
        corpo->insertWidget(1, lbResumoFiltro);
    }

    // The filter panel, shown under "Filtros".
    pnFiltros = new QFrame(this);
    pnFiltros->setObjectName(QStringLiteral("pnFiltros"));
    pnFiltros->setFrameShape(QFrame::StyledPanel);
    pnFiltros->setAutoFillBackground(true);
    auto* form = new QFormLayout(pnFiltros);
    edtDataInicial = new QDateEdit(pnFiltros);
    edtDataFinal = new QDateEdit(pnFiltros);
    for (QDateEdit* d : {edtDataInicial, edtDataFinal}) {
        d->setDisplayFormat(kFormatoData);
        d->setCalendarPopup(true);
    }
    auto* periodo = new QHBoxLayout();
    periodo->addWidget(edtDataInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), pnFiltros));
    periodo->addWidget(edtDataFinal);
    form->addRow(QStringLiteral("Período"), periodo);
    cbCliente = new QComboBox(pnFiltros);
    cbCliente->setMinimumWidth(320);
    form->addRow(QStringLiteral("Cliente"), cbCliente);
    edtCOOInicial = new QLineEdit(pnFiltros);
    edtCOOFinal = new QLineEdit(pnFiltros);
    for (QLineEdit* e : {edtCOOInicial, edtCOOFinal})
        e->setValidator(new QIntValidator(0, 999999999, e));
    auto* coo = new QHBoxLayout();
    coo->addWidget(edtCOOInicial);
    coo->addWidget(new QLabel(QStringLiteral("a"), pnFiltros));
    coo->addWidget(edtCOOFinal);
    form->addRow(QStringLiteral("COO"), coo);
    cbOrdem = new QComboBox(pnFiltros);
    cbOrdem->addItems({QStringLiteral("Data de Emissao"), QStringLiteral("COO")});
    form->addRow(QStringLiteral("Ordem"), cbOrdem);
    auto* botoes = new QHBoxLayout();
    btLimparFiltros = new QPushButton(QStringLiteral("Limpar filtros"), pnFiltros);
    btCancelarFiltros = new QPushButton(QStringLiteral("Cancelar"), pnFiltros);
    btAplicar = new QPushButton(QStringLiteral("Aplicar"), pnFiltros);
    for (QPushButton* b : {btLimparFiltros, btCancelarFiltros, btAplicar})
        botoes->addWidget(b);
    form->addRow(botoes);
    pnFiltros->adjustSize();
    pnFiltros->hide();

    connect(btProcura, &QPushButton::clicked, this, [this] { Buscar(true); });
    connect(btLimparBusca, &QPushButton::clicked, this, [this] { btLimparBuscaClick(); });
    connect(btFiltros, &QPushButton::clicked, this, [this] { btFiltrosClick(); });
    connect(btSelecionarTudo, &QPushButton::clicked, this, [this] { btSelecionarTudoClick(); });
    connect(btAplicar, &QPushButton::clicked, this, [this] { btAplicarClick(); });
    connect(btCancelarFiltros, &QPushButton::clicked, this, [this] { btCancelarFiltrosClick(); });
    connect(btLimparFiltros, &QPushButton::clicked, this, [this] { btLimparFiltrosClick(); });

    const struct {
        const char* nome;
        FieldType tipo;
        int tamanho;
    } campos[] = {
        {"CUF_IDCPFISCAL", FieldType::BigInt, 0},       {"CUF_ECF", FieldType::Integer, 0},
        {"DFE_NUMERO", FieldType::Integer, 0},          {"CUF_COOCUPOM", FieldType::Integer, 0},
        {"CUF_DTEMISSAO", FieldType::Timestamp, 0},     {"CUF_VLRPRODUTOS", FieldType::Numeric, 0},
        {"CUF_CLIRAZAOSOCIAL", FieldType::VarChar, 255}};
    for (const auto& c : campos) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(c.nome);
        f.type = c.tipo;
        f.size = c.tamanho;
        f.readOnly = true;
        if (f.name == QLatin1String("CUF_ECF"))
            f.displayFormat = QStringLiteral("000");
        else if (f.name == QLatin1String("CUF_COOCUPOM"))
            f.displayFormat = QStringLiteral("000000");
        Dados.AddField(f);
    }
    Dados.Open();
    gridDados->DefinirColunas({{"CUF_ECF", QStringLiteral("ECF"), 50},
                               {"DFE_NUMERO", QStringLiteral("NFC-e"), 80},
                               {"CUF_COOCUPOM", QStringLiteral("COO"), 80},
                               {"CUF_DTEMISSAO", QStringLiteral("Emissão"), 130},
                               {"CUF_VLRPRODUTOS", QStringLiteral("Valor Produtos"), 110,
                                platform::ui::TResumoColuna::rcSoma},
                               {"CUF_CLIRAZAOSOCIAL", QStringLiteral("Razão Social"), 300}});
    gridDados->DefinirSelecaoMultipla(true);

    FFiltroAplicado.Inicio = InicioDoDia(QDate(FHoje.year(), FHoje.month(), 1));
    FFiltroAplicado.Fim = InicioDoDia(QDate(FHoje.year(), FHoje.month(), FHoje.daysInMonth()));
    FFiltroAplicado.Ordem = TOrdemCupomFiscal::ocCOO;
    lbResumoFiltro->setText(ResumoFiltro());
    resize(900, 480);
}

TfrmNFSaidaProcurarCupom::~TfrmNFSaidaProcurarCupom() = default;

QString TfrmNFSaidaProcurarCupom::ResumoFiltro() const {
    const TFiltroCupomFiscal& f = FFiltroAplicado;
    QString r =
        QStringLiteral("Período: %1 a %2")
            .arg(f.Inicio.date().toString(kFormatoData), f.Fim.date().toString(kFormatoData));
    if (f.Cliente > 0)
        for (const TClienteCupomFiscal& c : FClientes)
            if (c.ID == f.Cliente)
                r += QStringLiteral("   |   Cliente ") + c.RazaoSocial;
    if (f.COOInicial > 0 || f.COOFinal > 0)
        r += QStringLiteral("   |   COO %1 a %2").arg(f.COOInicial).arg(f.COOFinal);
    r += QStringLiteral("   |   Ordem: ") + (f.Ordem == TOrdemCupomFiscal::ocCOO
                                                 ? QStringLiteral("COO")
                                                 : QStringLiteral("Data de Emissao"));
    return r;
}

void TfrmNFSaidaProcurarCupom::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBusca::showEvent(evento);
    if (FPrimeiraExibicao) {
        FPrimeiraExibicao = false;
        if (!FConsulta)
            FConsulta =
                std::make_unique<TConsultaCupomFiscalFireDAC>(QStringLiteral("DtmConn_Firebird"));
        try {
            FClientes = FConsulta->ListarClientes();
        } catch (const std::exception& e) {
            FClientes.clear();
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
        cbCliente->clear();
        cbCliente->addItem(QString(), 0);
        for (const TClienteCupomFiscal& c : FClientes)
            cbCliente->addItem(
                QStringLiteral("%1 - %2, %3").arg(c.RazaoSocial, c.Endereco, c.Numero), c.ID);
    }
    Buscar(false);
    edtTermoProcura->setFocus();
}

bool TfrmNFSaidaProcurarCupom::FormKeyDown(QKeyEvent& tecla) {
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
        tecla.modifiers() == Qt::NoModifier && focusWidget() == edtTermoProcura) {
        Buscar(true);
        return true;
    }
    return framework::TfrmBasicaBusca::FormKeyDown(tecla);
}

void TfrmNFSaidaProcurarCupom::Buscar(bool avisarVazio) {
    if (!FConsulta)
        FConsulta =
            std::make_unique<TConsultaCupomFiscalFireDAC>(QStringLiteral("DtmConn_Firebird"));
    TFiltroCupomFiscal f = FFiltroAplicado;
    f.TextoRapido = edtTermoProcura->text().trimmed();
    std::vector<TCupomFiscalConsulta> cupons;
    try {
        cupons = FConsulta->Buscar(f);
    } catch (const std::exception& e) {
        Dados.Close();
        Dados.Open();
        DadosAlterados();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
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
    Dados.First();
    DadosAlterados();
    if (!cupons.empty())
        gridDados->Visao()->setCurrentIndex(gridDados->Visao()->model()->index(0, 0));
    if (avisarVazio && cupons.empty())
        TMensagemControl::ShowInformacao(
            kTituloProcurarCupom,
            QStringLiteral("Nenhum cupom fiscal encontrado para os filtros informados."));
}

void TfrmNFSaidaProcurarCupom::btLimparBuscaClick() {
    edtTermoProcura->clear();
    Buscar(false);
    edtTermoProcura->setFocus();
}

void TfrmNFSaidaProcurarCupom::PreencherPainel() {
    edtDataInicial->setDate(FFiltroAplicado.Inicio.date());
    edtDataFinal->setDate(FFiltroAplicado.Fim.date());
    const int cliente = cbCliente->findData(FFiltroAplicado.Cliente);
    cbCliente->setCurrentIndex(cliente < 0 ? 0 : cliente);
    edtCOOInicial->setText(
        FFiltroAplicado.COOInicial > 0 ? QString::number(FFiltroAplicado.COOInicial) : QString());
    edtCOOFinal->setText(FFiltroAplicado.COOFinal > 0 ? QString::number(FFiltroAplicado.COOFinal)
                                                      : QString());
    cbOrdem->setCurrentIndex(FFiltroAplicado.Ordem == TOrdemCupomFiscal::ocCOO ? 1 : 0);
}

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
