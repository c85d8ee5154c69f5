#include "finance/payables/ui/frm_conta_p_manutencao.h"

#include "finance/payables/store/titulos_pagar.h"
#include "finance/payables/ui/frm_conta_p_cadastro.h"
#include "finance/payables/ui/frm_conta_p_estorno.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/ui/painel_filtro_titulos.h"
#include "finance/receivables/ui/vinculo_rascunho.h"
#include "finance/settlement/store/baixa_titulos_firedac.h"
#include "finance/settlement/ui/frm_titulo_baixa.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/date_time.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

namespace {

int Coluna(const platform::db::MemoryTable& t, const char* campo) {
    return t.FieldIndex(QLatin1String(campo));
}

}  // namespace

TfrmContaPManutencao::TfrmContaPManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmContaPManutencao"));
    setWindowTitle(QString::fromUtf8("Manutenção de Contas a Pagar"));
    gridDados->DefinirColunas({{"PAG_IDPAGAR", QString::fromUtf8("Código"), 70},
                               {"PAG_FORRAZAOSOCIAL", QString::fromUtf8("Razão Social"), 220},
                               {"PAG_FORCNPJCPF", QStringLiteral("CNPJ/CPf"), 130},
                               {"PAG_VALOR", QStringLiteral("Valor R$"), 90},
                               {"calc_VlrDescontos", QStringLiteral("Descontos"), 80},
                               {"calc_VlrJuros", QStringLiteral("Juros"), 80},
                               {"calc_VlrTotal", QStringLiteral("Total"), 90},
                               {"calc_Parcelas", QStringLiteral("Parcelas"), 60},
                               {"PAG_NUMDOCUMENTO", QStringLiteral("Documento"), 100},
                               {"PAG_TIPODOCUMENTO", QStringLiteral("Tipo de documento"), 120},
                               {"PAG_DTCADASTRO", QStringLiteral("Cadastro"), 120},
                               {"PAG_DTEMISSAO", QString::fromUtf8("Emissão"), 80},
                               {"PAG_DTVENCIMENTO", QStringLiteral("Vencimento"), 80},
                               {"PAG_DTPAGAMENTO", QStringLiteral("Pagamento"), 80},
                               {"PAG_DTQUITACAO", QString::fromUtf8("Quitação"), 120},
                               {"PAG_HISTORICO", QString::fromUtf8("Histórico"), 200},
                               {"PAG_NTLDESCRICAO", QStringLiteral("Natureza"), 150},
                               {"calc_BancoEmissao", QString::fromUtf8("Banco Emissão"), 100},
                               {"calc_BancoPagamento", QStringLiteral("Banco pagamento"), 180}});
    // The code as 000.000, the supplier's CPF/CNPJ punctuated, the row's colour.
    gridDados->Visao()->setItemDelegate(
        new TDelegadoTitulos(this, *gridDados, 0, 2, [this](int p) { return CorLinha(p); }));
    DefinirSelecaoMultipla(true);

    lbSituacaoAplicada = new QLabel(this);
    lbSituacaoAplicada->setObjectName(QStringLiteral("lbSituacaoAplicada"));
    lbSituacaoAplicada->setContentsMargins(6, 2, 6, 2);
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) {
        const int i = raiz->indexOf(gridDados);
        raiz->insertWidget(i < 0 ? 0 : i, lbSituacaoAplicada);
    }

    // The filter of the titles at the top of the filter panel.
    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QStringLiteral("pnFiltroPagar"));
    auto* g = new QGridLayout(filtro);
    g->setContentsMargins(0, 0, 0, 0);
    cbSituacao = new QComboBox(filtro);
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    cbSituacao->addItems({QStringLiteral("Todas"), QStringLiteral("Abertas"),
                          QStringLiteral("Liquidadas"), QStringLiteral("Vencidas")});
    cbTipoData = new QComboBox(filtro);
    cbTipoData->setObjectName(QStringLiteral("cbTipoData"));
    cbTipoData->addItems({QStringLiteral("Data de Cadastro"), QStringLiteral("Data de Emissao"),
                          QString::fromUtf8("Data de Liquidação"),
                          QStringLiteral("Data de Vencimento")});
    edDataInicial = new platform::ui::TEditorData(filtro);
    edDataInicial->setObjectName(QStringLiteral("edDataInicial"));
    edDataFinal = new platform::ui::TEditorData(filtro);
    edDataFinal->setObjectName(QStringLiteral("edDataFinal"));
    cbFornecedor = new registrations::TLookupCodigo(filtro);
    cbFornecedor->setObjectName(QStringLiteral("cbFornecedor"));
    cbNatureza = new registrations::TLookupCodigo(filtro);
    cbNatureza->setObjectName(QStringLiteral("cbNatureza"));
    cbTipoDocumento = new registrations::TLookupCodigo(filtro);
    cbTipoDocumento->setObjectName(QStringLiteral("cbTipoDocumento"));
    edDocumento = new QLineEdit(filtro);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    edDocumento->setMaxLength(kLimiteDocumentoTituloPagar);
    for (QComboBox* c : {static_cast<QComboBox*>(cbFornecedor), static_cast<QComboBox*>(cbNatureza),
                         static_cast<QComboBox*>(cbTipoDocumento)})
        c->setMinimumWidth(220);
    g->addWidget(new QLabel(QString::fromUtf8("Situação"), filtro), 0, 0);
    g->addWidget(cbSituacao, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo de data"), filtro), 0, 2);
    g->addWidget(cbTipoData, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Data inicial"), filtro), 1, 0);
    g->addWidget(edDataInicial, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Data final"), filtro), 1, 2);
    g->addWidget(edDataFinal, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), filtro), 2, 0);
    g->addWidget(cbFornecedor, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Natureza"), filtro), 3, 0);
    g->addWidget(cbNatureza, 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tipo de documento"), filtro), 4, 0);
    g->addWidget(cbTipoDocumento, 4, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Documento"), filtro), 5, 0);
    g->addWidget(edDocumento, 5, 1, 1, 3);
    if (auto* l = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        l->insertWidget(0, filtro);

    btnEstornar = new QAction(QString::fromUtf8("Estornar lançamento"), this);
    btnEstornar->setObjectName(QStringLiteral("btnEstornar"));
    btnEstornar->setToolTip(QString::fromUtf8("Estornar lançamento"));
    btnEstornar->setStatusTip(
        QString::fromUtf8("Inicia o estorno do lançamento a pagar selecionado."));
    cad_Baixar = new QAction(QString::fromUtf8("Baixar títulos"), this);
    cad_Baixar->setObjectName(QStringLiteral("cad_Baixar"));
    cad_Baixar->setToolTip(QString::fromUtf8("Baixar títulos"));
    cad_Baixar->setStatusTip(QString::fromUtf8("Abre a baixa dos títulos a pagar selecionados."));
    cad_Baixar->setShortcut(QKeySequence(Qt::Key_F9));
    cad_Baixar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(cad_Baixar);
    BarraFerramenta->insertAction(cad_Atualizar, cad_Baixar);
    BarraFerramenta->insertAction(cad_Atualizar, btnEstornar);
    men_Manutencao->addAction(cad_Baixar);
    men_Manutencao->addAction(btnEstornar);
    cad_Baixar->setEnabled(false);
    btnEstornar->setEnabled(false);
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    connect(cad_Baixar, &QAction::triggered, this,
            [=, this] { executar([this] { cad_BaixarClick(); }); });
    connect(btnEstornar, &QAction::triggered, this,
            [=, this] { executar([this] { btnEstornarClick(); }); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
}

TfrmContaPManutencao::~TfrmContaPManutencao() {
    AdotarControleCadastro(nullptr);
}

void TfrmContaPManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                 bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    DefinirTituloJanela(QString::fromUtf8("Manutenção de Contas a Pagar"));
    FControle = std::make_unique<TControleTituloPagar>(*this, Permissoes,
                                                       [this](qint64 t) { Recarregar(t); });
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmContaPManutencao>>(*this));
    ConfigurarExportacao(QStringLiteral("Contas a Pagar"), PodeExportar);
    ConfigurarBusca(
        QStringLiteral("Buscar por código, fornecedor ou documento"),
        {framework::TCampoBusca::Criar(QStringLiteral("PAG_IDPAGAR"), QString::fromUtf8("Código"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("PAG_FORRAZAOSOCIAL"),
                                       QStringLiteral("Fornecedor"),
                                       framework::TModoBusca::bmContem, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("PAG_NUMDOCUMENTO"),
                                       QStringLiteral("Documento"), framework::TModoBusca::bmContem,
                                       QString(), true)},
        true, true, {});
    CarregarListas();
    ConfigurarCarregamentoPorLotes(
        QStringLiteral("PAG_IDPAGAR"), [this] { return CarregarLote(false, false); },
        [this] { CarregarLote(true, true); });
    // The 30 days that end today, by registration date.
    const QDate hoje = QDate::currentDate();
    TFiltroTitulosPagar f;
    f.TipoData = 0;
    f.Fim = hoje;
    f.Inicio = platform::base::TDateTimeToDate(
        framework::InicioPeriodoPadrao(platform::base::DateToTDateTime(hoje)));
    try {
        AplicarFiltro(f);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
    AtualizarAcoes();
}

TfrmContaPManutencao* TfrmContaPManutencao::AbrirPeloMenu(QWidget* Dono) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmContaPManutencao>(Dono,
                                                                                kMenuContasPagar);
}

TfrmContaPManutencao* TfrmContaPManutencao::AbrirNoTitulo(
    QWidget* Dono, framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar,
    qint64 Titulo) {
    auto* janela = AbrirJanela<TfrmContaPManutencao>(Dono, Permissoes, PodeExportar);
    if (janela && Titulo > 0 && !janela->Recarregar(Titulo)) {
        // Outside the default period: every title, then the one asked for.
        TFiltroTitulosPagar todos;
        janela->AplicarFiltro(todos);
        janela->Recarregar(Titulo);
    }
    return janela;
}

void TfrmContaPManutencao::CarregarListas() {
    CarregarListasTituloPagar(&Fornecedores, Naturezas, &Documentos, &Bancos, false);
    platform::db::MemoryTable naturezasBaixa;
    CarregarNaturezasContasBaixa(naturezasBaixa, Contas, true, true);
    PreencherListaCodigos(*cbFornecedor, Fornecedores, "FOR_IDFORNECEDOR", "FOR_RAZAOSOCIAL");
    PreencherListaCodigos(*cbNatureza, Naturezas, "NTL_IDNATLANCAMENTO", "NTL_DESCRICAO");
    PreencherListaCodigos(*cbTipoDocumento, Documentos, "ID_TIPO_DOCUMENTO", "DESCRICAO");
}

qint64 TfrmContaPManutencao::TituloFocado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("PAG_IDPAGAR")).toLongLong();
}

QColor TfrmContaPManutencao::CorLinha(int Posicao) const {
    if (Posicao < 0 || Posicao >= Lista.RecordCount())
        return {};
    const QString situacao =
        VariantParaTexto(Lista.ValueAt(Posicao, Coluna(Lista, "PAG_SITUACAO")));
    if (situacao == QLatin1String("L"))
        return QColor(0x1B, 0x6E, 0x20);  // settled: green
    const QDateTime vencimento =
        VariantParaData(Lista.ValueAt(Posicao, Coluna(Lista, "PAG_DTVENCIMENTO")));
    if (vencimento.isValid() && vencimento.date() < QDate::currentDate())
        return QColor(0xC6, 0x28, 0x28);  // overdue: red
    return {};
}

void TfrmContaPManutencao::CompletarColunas(platform::db::MemoryTable& Tabela) const {
    CalcularListaTitulosPagar(Tabela);
    for (const char* campo : {"calc_BancoEmissao", "calc_BancoPagamento"})
        if (Tabela.FieldIndex(QLatin1String(campo)) < 0) {
            platform::db::MemoryField f;
            f.name = QLatin1String(campo);
            Tabela.AddField(f);
        }
    // The account a settlement paid from, as nickname / branch / number.
    QHash<int, QString> contas;
    for (int i = 0; i < Contas.RecordCount(); ++i)
        contas.insert(Contas.ValueAt(i, Coluna(Contas, "ID_BANCO_CONTA")).toInt(),
                      QStringLiteral("%1 / %2 / %3")
                          .arg(VariantParaTexto(Contas.ValueAt(i, Coluna(Contas, "BAN_APELIDO"))),
                               VariantParaTexto(Contas.ValueAt(i, Coluna(Contas, "AGENCIA"))),
                               VariantParaTexto(Contas.ValueAt(i, Coluna(Contas, "NUMERO")))));
    QHash<int, QString> bancos;
    for (int i = 0; i < Bancos.RecordCount(); ++i)
        bancos.insert(Bancos.ValueAt(i, Coluna(Bancos, "BAN_IDBANCO")).toInt(),
                      VariantParaTexto(Bancos.ValueAt(i, Coluna(Bancos, "BAN_APELIDO"))));
    const QString campoEmissao = QStringLiteral("calc_BancoEmissao");
    const QString campoPagamento = QStringLiteral("calc_BancoPagamento");
    const int cEmissao = Coluna(Tabela, "PAG_IDBANCOEMISSAO");
    const int cPagamento = Coluna(Tabela, "PAG_IDBANCOPAGTO");
    const int atual = Tabela.RecNo();
    for (int i = 0; i < Tabela.RecordCount(); ++i) {
        Tabela.MoveTo(i);
        const int banco = cEmissao < 0 ? 0 : Tabela.ValueAt(i, cEmissao).toInt();
        Tabela.SetValue(campoEmissao, banco > 0 ? bancos.value(banco) : QString());
        const int conta = cPagamento < 0 ? 0 : Tabela.ValueAt(i, cPagamento).toInt();
        Tabela.SetValue(campoPagamento,
                        conta > 0 ? contas.value(conta, QString::number(conta)) : QString());
    }
    if (atual >= 0)
        Tabela.MoveTo(atual);
    for (const char* campo : {"PAG_VALOR", "PAG_VLRJURO", "PAG_VLRDESCONTO"})
        if (Tabela.FieldIndex(QLatin1String(campo)) >= 0)
            Tabela.FieldDefRef(QLatin1String(campo)).displayFormat = QStringLiteral(",#0.00");
}

bool TfrmContaPManutencao::CarregarLote(bool Primeiro, bool Inteira) {
    platform::db::MemoryTable lote;
    qint64 marco = Primeiro ? 0 : FMarcoLista;
    const bool mais = CarregarLoteTitulosPagar(lote, FCondicao, FParametros,
                                               Inteira ? 0 : kLoteListaPagar, marco);
    CompletarColunas(lote);
    if (Primeiro) {
        Lista = lote;
    } else {
        AcrescentarLote(lote);
    }
    FMarcoLista = marco;
    DefinirSituacaoRecorte(!mais, mais);
    return mais;
}

bool TfrmContaPManutencao::BuscaAtiva() const {
    return BuscaTitulosAtiva(Busca());
}

void TfrmContaPManutencao::ReaplicarBusca() {
    // A failed load leaves the batches and says why in the status bar.
    if (BuscaAtiva() && !RecorteCompleto())
        CarregarRecorteCompleto();
    framework::TfrmBasicaManutencao::ReaplicarBusca();
}

bool TfrmContaPManutencao::Recarregar(qint64 Posicionar) {
    const qint64 alvo = Posicionar > 0 ? Posicionar : TituloFocado();
    const bool inteira = GradeExigeRecorteCompleto() || BuscaAtiva();
    bool mais = CarregarLote(true, inteira);
    // A title beyond the first batch: every title, so that the list stands on it.
    if (mais && alvo > 0 && Lista.Find({QStringLiteral("PAG_IDPAGAR")}, {alvo}) < 0)
        mais = CarregarLote(true, true);
    ReaplicarBusca();
    bool achou = false;
    if (alvo > 0)
        achou = Lista.Locate({QStringLiteral("PAG_IDPAGAR")}, {alvo});
    gridDados->Recarregar();
    AtualizarAcoes();
    return achou;
}

void TfrmContaPManutencao::AplicarFiltro(const TFiltroTitulosPagar& Filtro) {
    QVariantMap parametros;
    const QString condicao = MontarCondicaoTitulosPagar(Filtro, QDate::currentDate(), parametros);
    const QString anterior = FCondicao;
    const QVariantMap parametrosAnteriores = FParametros;
    FCondicao = condicao;
    FParametros = parametros;
    try {
        Recarregar(0);
    } catch (...) {
        FCondicao = anterior;
        FParametros = parametrosAnteriores;
        throw;
    }
    FFiltro = Filtro;
    lbSituacaoAplicada->setText(LegendaSituacaoPagar(Filtro.Situacao));
    IndicarPeriodoAplicado(Filtro.Inicio, Filtro.Fim);
}

TPainelFiltroTitulos TfrmContaPManutencao::PainelFiltro() const {
    return {cbSituacao,   cbTipoData, edDataInicial,   edDataFinal,
            cbFornecedor, cbNatureza, cbTipoDocumento, edDocumento};
}

TFiltroTitulosPagar TfrmContaPManutencao::LerFiltroPainel() const {
    TFiltroTitulosPagar f;
    PainelFiltro().Ler(f);
    f.Fornecedor = PainelFiltro().PessoaLida();
    return f;
}

void TfrmContaPManutencao::AplicarFiltrosClick() {
    if (!PainelFiltro().ConferirPeriodo(kMsgPeriodoInvalidoPagar))
        return;
    framework::TfrmBasicaManutencao::AplicarFiltrosClick();
}

void TfrmContaPManutencao::AplicarPeriodo() {
    AplicarFiltro(LerFiltroPainel());
}

void TfrmContaPManutencao::ExibirPeriodoAplicado() {
    PainelFiltro().Exibir(FFiltro, FFiltro.Fornecedor);
}

void TfrmContaPManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    PainelFiltro().Limpar();
}

bool TfrmContaPManutencao::RegistroNoPeriodo(const platform::db::MemoryRow&) const {
    // The period is part of the query.
    return true;
}

bool TfrmContaPManutencao::Ocupada() const {
    return CadastroExibido() != nullptr || FOperacao || (FControle && FControle->Aba());
}

void TfrmContaPManutencao::AtualizarAcoes() {
    const qint64 codigo = TituloFocado();
    const QString situacao =
        codigo > 0 ? VariantParaTexto(Lista.Value(QStringLiteral("PAG_SITUACAO"))) : QString();
    AtualizarAcoesCadastro(true, codigo > 0, codigo > 0 && situacao == QLatin1String("A"));
    const bool editar = PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) && !Ocupada();
    cad_Baixar->setEnabled(editar && codigo > 0 && situacao == QLatin1String("A"));
    btnEstornar->setEnabled(editar && codigo > 0 && situacao == QLatin1String("L"));
}

bool TfrmContaPManutencao::PodeFechar() const {
    return !(FControle && FControle->Pendente());
}

QString TfrmContaPManutencao::OrientacaoFechamento() const {
    return framework::kOrientacaoFechamentoPadrao;
}

void TfrmContaPManutencao::NovoClick() {
    if (!FOperacao)
        FControle->Novo();
}

void TfrmContaPManutencao::EditarClick() {
    if (!FOperacao)
        FControle->Editar(gridDados->QuantidadeSelecionada(), TituloFocado());
}

void TfrmContaPManutencao::ExcluirClick() {
    if (FOperacao)
        return;
    FControle->Excluir(gridDados->QuantidadeSelecionada(), TituloFocado(),
                       VariantParaTexto(Lista.Value(QStringLiteral("PAG_SITUACAO"))));
}

void TfrmContaPManutencao::AtualizarClick() {
    CarregarListas();
    InvalidarOpcoesFiltros();
    Recarregar(0);
}

void TfrmContaPManutencao::MostrarOperacao(framework::TfrmBasicaCadastroAba* Aba,
                                           std::function<void()> Confirmar) {
    FOperacao = Aba;
    try {
        MostrarCadastro(Aba, std::move(Confirmar), [this] {
            FOperacao = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
        });
    } catch (...) {
        FOperacao = nullptr;
        delete Aba;
        throw;
    }
    AtualizarAcoes();
}

void TfrmContaPManutencao::FecharOperacaoERecarregar(qint64 Titulo) {
    FOperacao = nullptr;
    EncerrarCadastro();
    try {
        Recarregar(Titulo);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

void TfrmContaPManutencao::cad_BaixarClick() {
    if (Ocupada() || !cad_Baixar->isEnabled())
        return;
    const int focada = Lista.RecNo();
    const TSelecaoBaixaPagar s =
        ResumirSelecaoPagar(Lista, gridDados->PosicoesSelecionadas(), focada);
    if (s.Quantidade == 0)
        return;
    const qint64 titulo = TituloFocado();
    auto* aba = new TfrmTituloBaixa(this);
    try {
        aba->FTipo = QStringLiteral("PAGAR");
        aba->FRegistros = s.Registros;
        aba->FQtdeRegistros = s.Quantidade;
        aba->FValorPrincipal = s.Principal;
        aba->FValorJuros = s.Juros;
        aba->FValorDescontos = s.Descontos;
        aba->FValorTotal = s.Total;
        aba->FIDNatLancamento = s.Natureza;
        aba->FDataVencimento = s.Vencimento;
        aba->FAoConfirmar = [this, titulo](TfrmTituloBaixa*) { FecharOperacaoERecarregar(titulo); };
        aba->Exibir();
    } catch (...) {
        delete aba;
        throw;
    }
    MostrarOperacao(aba, [aba] { aba->Confirmar(); });
}

void TfrmContaPManutencao::btnEstornarClick() {
    if (Ocupada() || !btnEstornar->isEnabled())
        return;
    const qint64 titulo = TituloFocado();
    auto* aba = new TfrmContaPEstorno(this);
    try {
        aba->NumeroLancamento = titulo;
        aba->ValorEstornado = VariantParaMoeda(Lista.Value(QStringLiteral("calc_VlrTotal")));
        aba->Quitacao = VariantParaData(Lista.Value(QStringLiteral("PAG_DTQUITACAO")));
        aba->FAoConfirmar = [this, titulo](TfrmContaPEstorno*) {
            FecharOperacaoERecarregar(titulo);
        };
        aba->Exibir();
    } catch (...) {
        delete aba;
        throw;
    }
    MostrarOperacao(aba, [aba] { aba->Confirmar(); });
}

}  // namespace finance
