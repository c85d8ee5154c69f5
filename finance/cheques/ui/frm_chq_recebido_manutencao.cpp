/*
 * Shows received cheques in a filterable grid and opens tabs over it to add, edit or settle them.
 * The filter controls are read into a TFiltroChequesRecebidos, and reloads query with the applied
 * copy in FFiltroAplicado, not with what the controls show at that moment. Selecting rows
 * refreshes FSelecao, which feeds the totals under the grid, the state of the settle action and
 * the values handed to the settlement tab. FFicha and FBaixa hold the open entry and settlement
 * tabs; while either is set, no second tab opens and PodeFechar refuses.
 */
#include "finance/cheques/ui/frm_chq_recebido_manutencao.h"

#include "finance/cheques/store/cheque_recebido.h"
#include "finance/cheques/ui/frm_chq_recebido_cadastro.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "finance/receivables/ui/frm_lancamentos_manutencao.h"
#include "finance/settlement/ui/frm_titulo_baixa.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {

using framework::TMensagemControl;
using platform::base::Currency;

namespace {

const QColor kCorVencido(0xAB, 0x28, 0x36);

// Pads to six digits and puts a point before the last three, so 1234 gives 001.234. Longer codes
// keep all their digits: 1234567 gives 1234.567. The padding also ensures there are always three
// digits to split off.
QString FormatarCodigoCheque(qint64 Codigo) {
    const QString d = QString::number(Codigo).rightJustified(6, QLatin1Char('0'));
    return d.left(d.size() - 3) + QLatin1Char('.') + d.right(3);
}

// The code as 001.234, the document formatted.
std::optional<QString> TextoColunaCheque(int Coluna, const QVariant& Valor) {
    // 0 and 2 are the places of CHR_IDCHEQUEREC and CHR_CLICNPJCPF in the column list given to
    // DefinirColunas. Moving those columns there means changing these numbers too. Empty values
    // are left out, so a missing code does not turn into 000.000.
    if (Coluna == 0 && !Valor.toString().isEmpty())
        return FormatarCodigoCheque(Valor.toString().toLongLong());
    if (Coluna == 2 && !Valor.toString().isEmpty())
        return platform::fxutil::FormatarCPFouCNPJ(Valor.toString());
    // nullopt means this function has no text of its own for the cell.
    return std::nullopt;
}

// Builds one of the four read-only totals. It starts at 0,00, the form Dinheiro gives to zero, so
// the panel reads correctly before the first selection is summed.
QLineEdit* Total(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(110);
    e->setText(QStringLiteral("0,00"));
    return e;
}

// Takes the field by value and returns it with the flag set, so it can be used inside the
// initializer list in Abrir.
framework::TCampoBusca TextoDireto(framework::TCampoBusca Campo) {
    Campo.TextoDireto = true;
    return Campo;
}

// Groups the integer digits in threes, from the right, and puts the sign and decimals back
// afterwards. For -1234567,80 the integer part is 1234567; points go in at 4 and then at 1, giving
// -1.234.567,80.
QString Dinheiro(Currency v) {
    // ",#0.00": "." thousands and "," decimals.
    QString s = v.ToString(2);
    // The sign is taken off before grouping; otherwise -123 would count as four characters and
    // come out as -.123.
    const bool negativo = s.startsWith(QLatin1Char('-'));
    if (negativo)
        s.remove(0, 1);
    // The split relies on ToString(2) writing a decimal comma; everything from the comma on is
    // appended unchanged.
    const int virgula = s.indexOf(QLatin1Char(','));
    QString inteiro = s.left(virgula);
    // Going from right to left keeps the remaining positions valid after each insertion. Stopping
    // at i > 0 avoids a leading point: 123 starts at 0 and gets none.
    for (int i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + s.mid(virgula);
}

}  // namespace

// The base class receives the names of the key and situation fields. The constructor only builds
// the widgets and connects them; the client list, the initial filter values and the first filter
// are set in Abrir.
TfrmChqRecebidoManutencao::TfrmChqRecebidoManutencao(QWidget* parent)
    : TfrmLancamentosManutencao(parent, QStringLiteral("CHR_IDCHEQUEREC"),
                                QStringLiteral("CHR_SITUACAO")) {
    setObjectName(QStringLiteral("frmChqRecebidoManutencao"));
    setWindowTitle(QStringLiteral("Cheques recebidos"));
    gridDados->DefinirColunas({{"CHR_IDCHEQUEREC", QString::fromUtf8("Código"), 70},
                               {"CHR_CLIRAZAOSOCIAL", QString::fromUtf8("Nome/Razão Social"), 200},
                               {"CHR_CLICNPJCPF", QStringLiteral("CNPJ/CPF"), 130},
                               {"CHR_VALOR", QStringLiteral("Valor R$"), 90},
                               {"calc_VlrJuros", QStringLiteral("Juros"), 80},
                               {"calc_VlrDescontos", QStringLiteral("Descontos"), 80},
                               {"calc_VlrTotal", QStringLiteral("Total"), 90},
                               {"CHR_NTLDESCRICAO", QStringLiteral("Natureza"), 140},
                               {"CHR_BANAPELIDO", QStringLiteral("Banco"), 110},
                               {"CHR_AGENCIA", QString::fromUtf8("Agência"), 70},
                               {"CHR_CONTA", QStringLiteral("Conta"), 100},
                               {"CHR_NUMCHEQUE", QString::fromUtf8("Número"), 70},
                               {"CHR_DTEMISSAO", QString::fromUtf8("Emissão"), 85},
                               {"CHR_DTVENCIMENTO", QStringLiteral("Vencim."), 85},
                               {"CHR_HISTORICO", QString::fromUtf8("Histórico"), 160},
                               {"CHR_DTCADASTRO", QStringLiteral("Cadastro"), 130},
                               {"CHR_DTQUITACAO", QString::fromUtf8("Quitação"), 130}});
    gridDados->Visao()->setItemDelegate(new TDelegadoLancamentos(*this, TextoColunaCheque));
    // Money as ",#0.00".
    gridDados->Modelo()->DefinirTextoCampo([](int, int, const QVariant& v) {
        // The test is on the value's type, not the column, so a new Currency column is formatted
        // without changes here. Other types get a null string.
        return v.metaType() == QMetaType::fromType<Currency>() ? Dinheiro(v.value<Currency>())
                                                               : QString();
    });
    DefinirSelecaoMultipla(true);

    // The filter panel.
    auto* filtro = new QWidget(pnFiltros);
    auto* g = new QGridLayout(filtro);
    auto* situacao = new QGroupBox(QString::fromUtf8("Situação :"), filtro);
    auto* ls = new QHBoxLayout(situacao);
    auto* grupo = new QButtonGroup(situacao);
    const auto radio = [&](const char* nome, const QString& texto) {
        auto* r = new QRadioButton(texto, situacao);
        r->setObjectName(QString::fromLatin1(nome));
        // The group makes the four situation buttons mutually exclusive. None is checked here;
        // LimparControles checks rbTodas.
        grupo->addButton(r);
        ls->addWidget(r);
        return r;
    };
    rbTodas = radio("rbTodas", QStringLiteral("Todas"));
    rbAbertas = radio("rbAbertas", QStringLiteral("Abertas"));
    rbLiquidadas = radio("rbLiquidadas", QStringLiteral("Liquidadas"));
    rbVencidas = radio("rbVencidas", QStringLiteral("Vencidas"));
    MontarPeriodo(filtro, "cbTipoData",
                  {QStringLiteral("Data de Cadastro"), QStringLiteral("Data de Emissao"),
                   QStringLiteral("Data de Vencimento")},
                  "edDataIni", "edDataFim");
    // These pointers are fetched after MontarPeriodo, which is the call that receives the names
    // and options of the period controls.
    cbTipoData = TipoDataPeriodo();
    edDataIni = InicioPeriodo();
    edDataFim = FimPeriodo();
    cbxCliente = new QComboBox(filtro);
    cbxCliente->setObjectName(QStringLiteral("cbxCliente"));
    cbxCliente->setMaxVisibleItems(20);
    cbxCliente->setMinimumWidth(260);
    btnProcuraCliente = new QToolButton(filtro);
    btnProcuraCliente->setObjectName(QStringLiteral("btnProcuraCliente"));
    btnProcuraCliente->setText(QStringLiteral("..."));
    btnProcuraCliente->setToolTip(QStringLiteral("Buscar cliente"));
    btnProcuraCliente->setStatusTip(QStringLiteral("Abre a pesquisa para selecionar cliente."));
    edNumDocumento = new QLineEdit(filtro);
    edNumDocumento->setObjectName(QStringLiteral("edNumDocumento"));
    edNumDocumento->setMaxLength(15);
    g->addWidget(situacao, 0, 0, 1, 5);
    // The period takes row 1 of the grid, between the situation box in row 0 and the client in row
    // 2.
    PosicionarPeriodo(g, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente :"), filtro), 2, 0);
    g->addWidget(cbxCliente, 2, 1, 1, 3);
    g->addWidget(btnProcuraCliente, 2, 4);
    g->addWidget(new QLabel(QString::fromUtf8("Núm.Cheque :"), filtro), 3, 0);
    g->addWidget(edNumDocumento, 3, 1);
    InstalarFiltro(filtro);
    connect(btnProcuraCliente, &QToolButton::clicked, this, [this] { btnProcuraClienteClick(); });

    // The selection panel under the grid.
    auto* selecao = new QWidget(this);
    auto* lsel = new QHBoxLayout(selecao);
    lsel->setContentsMargins(4, 0, 4, 0);
    edVlrPrincipal = Total(selecao, "edVlrPrincipal");
    edVlrJuro = Total(selecao, "edVlrJuro");
    edVlrDesconto = Total(selecao, "edVlrDesconto");
    edVlrTotal = Total(selecao, "edVlrTotal");
    lsel->addStretch();
    for (const auto& [rotulo, campo] : {std::pair{QStringLiteral("Valor : "), edVlrPrincipal},
                                        std::pair{QStringLiteral("Juros : "), edVlrJuro},
                                        std::pair{QStringLiteral("Desc. : "), edVlrDesconto},
                                        std::pair{QStringLiteral("Total : "), edVlrTotal}}) {
        lsel->addWidget(new QLabel(rotulo, selecao));
        lsel->addWidget(campo);
    }
    // Puts the totals directly below the grid, by finding the grid's own position in its parent's
    // vertical layout.
    if (auto* l = qobject_cast<QVBoxLayout*>(gridDados->parentWidget()->layout()))
        l->insertWidget(l->indexOf(gridDados) + 1, selecao);

    cad_Baixar = NovaAcao("cad_Baixar", QStringLiteral("Baixar cheques"),
                          QStringLiteral("Abre a baixa dos cheques recebidos selecionados."));
    cad_Baixar->setShortcut(QKeySequence(Qt::Key_F9));
    LigarComAviso(cad_Baixar, [this] { cad_BaixarClick(); });
    // Moving the focus changes only which actions are available; changing the selection also sums
    // the totals again.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    connect(gridDados, &platform::ui::TGradeDados::selecaoAlterada, this,
            [this] { DBGridSelectionChanged(); });
}

TfrmChqRecebidoManutencao::~TfrmChqRecebidoManutencao() {
    // Runs in this destructor's body, while the members still exist and virtual calls still reach
    // this class's overrides. Neither holds any more once the base destructor runs.
    AdotarControleCadastro(nullptr);
}

// Puts the controls back to their starting values without touching FFiltroAplicado. Index 0 of the
// client box is the blank entry added by Abrir, which stands for no client.
void TfrmChqRecebidoManutencao::LimparControles() {
    rbTodas->setChecked(true);
    PeriodoPadrao();
    cbxCliente->setCurrentIndex(0);
    edNumDocumento->clear();
}

// The order matters: the client box is filled before LimparControles selects its first entry, and
// the controls are reset before FiltroDosControles reads them for the initial filter.
void TfrmChqRecebidoManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                      bool PodeExportar) {
    AbrirLista<TfrmChqRecebidoManutencao>(
        Permissoes, PodeExportar, QStringLiteral("Cheques recebidos"),
        QStringLiteral("Buscar por número ou cliente"),
        {TextoDireto(framework::TCampoBusca::Criar(
             QStringLiteral("CHR_NUMCHEQUE"), QString::fromUtf8("Número do cheque"),
             framework::TModoBusca::bmContem, QString(), true)),
         TextoDireto(framework::TCampoBusca::Criar(
             QStringLiteral("CHR_CLIRAZAOSOCIAL"), QStringLiteral("Cliente"),
             framework::TModoBusca::bmContem, QString(), true))});
    CarregarListaClientesTitulos(ClientesFiltro, false);
    // Clearing first keeps a second call from repeating the clients. The blank entry with code 0
    // must stay first, because LimparControles and ExibirPeriodoAplicado use index 0 as no client.
    cbxCliente->clear();
    cbxCliente->addItem(QString(), 0);
    const int codigo = ClientesFiltro.FieldIndex(QStringLiteral("CLI_IDCLIENTE"));
    const int nome = ClientesFiltro.FieldIndex(QStringLiteral("CLI_RAZAOSOCIAL"));
    for (int i = 0; i < ClientesFiltro.RecordCount(); ++i)
        cbxCliente->addItem(VariantParaTexto(ClientesFiltro.ValueAt(i, nome)),
                            ClientesFiltro.ValueAt(i, codigo).toInt());
    LimparControles();
    IniciarFiltro(FFiltroAplicado, FiltroDosControles());
}

// Reads the controls into a new filter and applies nothing. With rbTodas checked no branch runs,
// and Situacao keeps the value it has in a newly built filter.
TFiltroChequesRecebidos TfrmChqRecebidoManutencao::FiltroDosControles() const {
    TFiltroChequesRecebidos f;
    if (rbAbertas->isChecked())
        f.Situacao = TSituacaoFiltroCheques::sfAbertas;
    else if (rbLiquidadas->isChecked())
        f.Situacao = TSituacaoFiltroCheques::sfLiquidadas;
    else if (rbVencidas->isChecked())
        f.Situacao = TSituacaoFiltroCheques::sfVencidas;
    LerPeriodo(f);
    // Today's date, from this machine's clock, travels inside the filter along with the other
    // criteria.
    f.Hoje = QDate::currentDate();
    f.Cliente = framework::VariantParaInteiro(cbxCliente->currentData());
    f.Numero = edNumDocumento->text();
    return f;
}

void TfrmChqRecebidoManutencao::AplicarPeriodo() {
    const TFiltroChequesRecebidos f = FiltroDosControles();
    // No result is read here, so a refusal has to come as an exception. It then leaves the applied
    // filter and the period indicator as they were.
    ValidarFiltroCheques(f);
    TrocarFiltro(FFiltroAplicado, f);
    IndicarPeriodoAplicado(f.Inicio, f.Fim);
}

// The reverse of FiltroDosControles: puts the applied filter back into the controls, replacing
// whatever was changed there without being applied.
void TfrmChqRecebidoManutencao::ExibirPeriodoAplicado() {
    const TFiltroChequesRecebidos& f = FFiltroAplicado;
    switch (f.Situacao) {
        case TSituacaoFiltroCheques::sfTodas:
            rbTodas->setChecked(true);
            break;
        case TSituacaoFiltroCheques::sfAbertas:
            rbAbertas->setChecked(true);
            break;
        case TSituacaoFiltroCheques::sfLiquidadas:
            rbLiquidadas->setChecked(true);
            break;
        case TSituacaoFiltroCheques::sfVencidas:
            rbVencidas->setChecked(true);
            break;
    }
    ExibirPeriodo(f);
    // Codes below 1 mean no client and go to the blank entry. findData gives -1 for a client that
    // is not in the box, and the next line turns that into 0 as well.
    const int cliente = f.Cliente < 1 ? 0 : cbxCliente->findData(f.Cliente);
    cbxCliente->setCurrentIndex(cliente < 0 ? 0 : cliente);
    edNumDocumento->setText(f.Numero);
}

// Only selects the client in the box; the list does not change until the filter is applied. A code
// of zero or less, or a client not in the box, leaves the current choice alone.
void TfrmChqRecebidoManutencao::btnProcuraClienteClick() {
    const int codigo = registrations::TfrmClienteBusca::Pesquisar();
    if (codigo <= 0)
        return;
    const int i = cbxCliente->findData(codigo);
    if (i >= 0)
        cbxCliente->setCurrentIndex(i);
}

// The code to return to is worked out before the rows are replaced. The query fills a local table,
// so if it throws, the list on screen is still the previous one.
void TfrmChqRecebidoManutencao::Recarregar(qint64 Posicionar) {
    const qint64 codigo = CodigoParaRecarregar(Posicionar);
    platform::db::MemoryTable t;
    ConsultarChequesRecebidos(t, FFiltroAplicado);
    ExibirLista(t, codigo);
    // The totals and FSelecao came from the old rows, so they are summed again over the new ones.
    DBGridSelectionChanged();
}

// Decides by the due date alone and ignores the situation it receives. A cheque due on the 10th
// turns red on the 11th; a missing or invalid date gives an invalid QColor, meaning no colour of
// its own.
QColor TfrmChqRecebidoManutencao::CorOutraSituacao(int Posicao, const QString&) const {
    // Red only before today: a cheque good for today is not late yet.
    const QDateTime vencimento = VariantParaData(
        Lista.ValueAt(Posicao, Lista.FieldIndex(QStringLiteral("CHR_DTVENCIMENTO"))));
    if (vencimento.isValid() && vencimento.date() < QDate::currentDate())
        return kCorVencido;
    return {};
}

// Brings FSelecao and the four totals in line with the selected rows. AtualizarAcoes comes last
// because it reads FSelecao.Valor to enable cad_Baixar.
void TfrmChqRecebidoManutencao::DBGridSelectionChanged() {
    FSelecao = SomarSelecaoCheques(Lista, gridDados->PosicoesSelecionadas());
    edVlrPrincipal->setText(Dinheiro(FSelecao.Valor));
    edVlrJuro->setText(Dinheiro(FSelecao.Juros));
    edVlrDesconto->setText(Dinheiro(FSelecao.Descontos));
    edVlrTotal->setText(Dinheiro(FSelecao.Total));
    AtualizarAcoes();
}

void TfrmChqRecebidoManutencao::AtualizarAcoes() {
    // The focused row counts only when the table is open, has rows and is positioned on one;
    // SituacaoAtual is asked only after that.
    const bool atual = Lista.Active() && Lista.RecNo() >= 0 && !Lista.IsEmpty();
    const bool aberto = atual && SituacaoAtual() == QLatin1String("A");
    AtualizarAcoesCadastro(true, atual, aberto);
    // Evaluated after AtualizarAcoesCadastro because it reads the state of cad_Editar. Settling
    // also needs both tab slots free and a selected amount above zero.
    cad_Baixar->setEnabled(!FFicha && !FBaixa && cad_Editar->isEnabled() &&
                           FSelecao.Valor > Currency());
}

bool TfrmChqRecebidoManutencao::PodeFechar() const {
    return !FFicha && !FBaixa;
}

// Code 0 opens a new cheque, any other code an existing one. Does nothing while an entry or
// settlement tab is open.
void TfrmChqRecebidoManutencao::AbrirFicha(qint64 Codigo) {
    if (FFicha || FBaixa)
        return;
    auto* aba = CriarAba<TfrmChqRecebidoCadastro>(Codigo);
    MostrarAba(FFicha, aba, [this, aba, Codigo] {
        const auto acao = Codigo != 0 ? framework::TAcaoCadastroSimples::csEditar
                                      : framework::TAcaoCadastroSimples::csIncluir;
        // The right is checked again on saving, as csIncluir or csEditar according to the code the
        // tab was opened with. If it is denied, or SalvarRascunho returns false or throws,
        // FecharAba is not reached and the typed data stays in the tab.
        if (!PermiteAcaoCadastro(acao) || !aba->SalvarRascunho())
            return;
        // Passes the code that was saved, which for a new cheque is not the 0 the tab was opened
        // with.
        FecharAba(FFicha, true, aba->FCodigoGravado);
    });
}

void TfrmChqRecebidoManutencao::NovoClick() {
    if (!PermiteAcaoCadastro(framework::TAcaoCadastroSimples::csIncluir))
        return;
    AbrirFicha(0);
}

void TfrmChqRecebidoManutencao::EditarClick() {
    // A code of 0 means there is no cheque to edit, and nothing opens.
    if (const qint64 codigo = CodigoParaEditar(); codigo != 0)
        AbrirFicha(codigo);
}

void TfrmChqRecebidoManutencao::ExcluirClick() {
    // The deletion is handed over as a function together with its two messages, so ExcluirFocado
    // controls when it runs and on which code.
    ExcluirFocado(
        kMsgExcluirCheque,
        [](qint64 Codigo) { return ExcluirChequeRecebido(framework::kDefinicaoConexao, Codigo); },
        kMsgChequeSelecionadoNaoAberto);
}

// Opens the settlement tab for the selected cheques, with the codes and sums from FSelecao. The
// sums are not recalculated here, so FSelecao must match the rows on screen.
void TfrmChqRecebidoManutencao::cad_BaixarClick() {
    if (!PodeFechar() || !cad_Baixar->isEnabled())
        return;
    QVector<qint64> codigos = FSelecao.Codigos;
    // With no codes in the selection, the focused cheque is used, provided its situation is A.
    if (codigos.isEmpty() && CodigoFocado() != 0 && SituacaoAtual() == QLatin1String("A"))
        codigos = {CodigoFocado()};
    if (codigos.isEmpty())
        return;
    QStringList textos;
    for (qint64 c : codigos)
        textos << QString::number(c);
    // Until MostrarAba takes the tab, this method must delete it on failure; otherwise it would
    // stay as a hidden child of the list until the list is destroyed.
    auto* aba = new TfrmTituloBaixa(this);
    try {
        aba->FIdCLiente = FFiltroAplicado.Cliente;
        // The codes go as one comma-separated text: 12, 15 and 18 become 12,15,18.
        aba->FRegistros = textos.join(QLatin1Char(','));
        aba->FTipo = QStringLiteral("CHEQUE");
        // The due date and the nature come from the list's current row, even when several cheques
        // are selected; the count and the amounts cover the whole selection.
        aba->FDataVencimento = VariantParaData(Lista.Value(QStringLiteral("CHR_DTVENCIMENTO")));
        aba->FIDNatLancamento =
            framework::VariantParaInteiro(Lista.Value(QStringLiteral("CHR_IDNATLANCAMENTO")));
        aba->FQtdeRegistros = codigos.size();
        aba->FValorPrincipal = FSelecao.Valor;
        aba->FValorDescontos = FSelecao.Descontos;
        aba->FValorJuros = FSelecao.Juros;
        aba->FValorTotal = FSelecao.Total;
        // The tab is closed from this callback and not after Confirmar returns, so a Confirmar
        // that ends without calling it leaves the tab open.
        aba->FAoConfirmar = [this](TfrmTituloBaixa*) { FecharAba(FBaixa, true); };
        aba->Exibir();
    } catch (...) {
        delete aba;
        throw;
    }
    MostrarAba(FBaixa, aba, [aba] { aba->Confirmar(); });
}

}  // namespace finance
