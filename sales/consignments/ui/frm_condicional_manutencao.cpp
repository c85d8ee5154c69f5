#include "sales/consignments/ui/frm_condicional_manutencao.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "sales/consignments/ui/frm_condicional_cadastro.h"
#include "sales/consignments/ui/frm_condicional_impressao.h"
#include "sales/consignments/ui/frm_condicional_relatorio.h"
#include "sales/deliveries/store/ordem_entrega_firedac.h"
#include "sales/deliveries/ui/frm_ordem_entrega_cadastro.h"
#include "sales/deliveries/ui/frm_ordem_entrega_config.h"
#include "sales/deliveries/ui/frm_previa_ordem_entrega.h"
#include "sales/orders/store/pedido_firedac.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace sales {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
namespace msg = mensagens_condicional;

namespace {

TfrmCondicionalManutencao::TAberturas& Aberturas() {
    static TfrmCondicionalManutencao::TAberturas a;
    return a;
}

QString NomeUsuario() {
    return framework::UsuarioSessao().Nome();
}

}  // namespace

void TfrmCondicionalManutencao::DefinirAberturas(TAberturas A) {
    Aberturas() = std::move(A);
}

TfrmCondicionalManutencao::TfrmCondicionalManutencao(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaManutencao(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmCondicionalManutencao"));
    setWindowTitle(QStringLiteral("Condicional"));
    gridDados->DefinirColunas({{"ID_CONDICIONAL", QString::fromUtf8("Nú.Condicional"), 90},
                               {"CLIENTE_RAZAOSOCIAL", QStringLiteral("Cliente"), 240},
                               {"CLIENTE_CNPJCPF", QStringLiteral("CNPJ ou CPF"), 130},
                               {"TELEFONE", QStringLiteral("Telefone"), 120},
                               {"VALOR_TOTAL", QStringLiteral("Valor Total R$"), 100,
                                platform::ui::TResumoColuna::rcSoma},
                               {"SITUACAO_DESCRICAO", QString::fromUtf8("Situação"), 95},
                               {"DT_VALIDADE", QStringLiteral("Data Validade"), 95},
                               {"DT_CADASTRO", QStringLiteral("Data Cadastro"), 95},
                               {"DT_ALTERACAO", QString::fromUtf8("Data Alteração"), 95},
                               {"DT_CONCILIACAO", QString::fromUtf8("Data Conciliação"), 95},
                               {"DT_FECHAMENTO", QStringLiteral("Data Fechamento"), 95},
                               {"USUARIO_APELIDO", QString::fromUtf8("Usuário Cadastro"), 110},
                               {"USUARIO_ALTERACAO", QString::fromUtf8("Usuario Alteração"), 110},
                               {"CUPOM_COOCUPOM", QStringLiteral("Cupom Fiscal"), 80},
                               {"CUPOM_ECF", QStringLiteral("Ecf"), 50},
                               {"NFE_NUMERO", QString::fromUtf8("NF-e Número"), 85},
                               {"NFE_SERIE", QString::fromUtf8("NF-e Série"), 70},
                               {"NFE_EMISSAO", QString::fromUtf8("NF-e Emissão"), 95},
                               {"NFE_CHAVE", QStringLiteral("NF-e Chave"), 300}});
    DefinirSelecaoMultipla(true);
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) {
        if (v.isNull())
            return QString();
        const QString nome = Lista.FieldDef(Campo).name;
        if (nome == QLatin1String("CLIENTE_CNPJCPF"))
            return framework::FormatarDocumentoCadastro(v.toString());
        if (nome == QLatin1String("TELEFONE"))
            return framework::FormatarTelefone(v.toString());
        return QString();
    });
    gridDados->Modelo()->DefinirCorRegistro([this](int Posicao) {
        const int campo = Lista.FieldIndex(QStringLiteral("SITUACAO"));
        if (campo < 0)
            return QColor();
        const QString s = Lista.ValueAt(Posicao, campo).toString().trimmed();
        if (s == QLatin1String("C"))
            return QColor(Qt::red);
        if (s == QLatin1String("F") || s == QLatin1String("N") || s == QLatin1String("P") ||
            s == QLatin1String("V"))
            return QColor(Qt::darkGreen);
        return QColor();
    });

    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QStringLiteral("pnFiltroCondicional"));
    auto* grade = new QGridLayout(filtro);
    grade->setContentsMargins(0, 0, 0, 0);
    edInicio = new platform::ui::TEditorData(filtro);
    edInicio->setObjectName(QStringLiteral("edInicio"));
    edFim = new platform::ui::TEditorData(filtro);
    edFim->setObjectName(QStringLiteral("edFim"));
    grade->addWidget(new QLabel(QStringLiteral("Data Entrada :"), filtro), 0, 0);
    grade->addWidget(edInicio, 0, 1);
    grade->addWidget(new QLabel(QString::fromUtf8("até"), filtro), 0, 2);
    grade->addWidget(edFim, 0, 3);
    cbCliente = new registrations::TLookupCodigo(filtro);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumWidth(320);
    grade->addWidget(new QLabel(QStringLiteral("Selecione o Cliente :"), filtro), 1, 0);
    grade->addWidget(cbCliente, 1, 1, 1, 3);
    auto* situacoes = new QWidget(filtro);
    auto* hs = new QHBoxLayout(situacoes);
    hs->setContentsMargins(0, 0, 0, 0);
    auto* grupo = new QButtonGroup(this);
    const auto radio = [&](const char* nome, const QString& texto) {
        auto* r = new QRadioButton(texto, situacoes);
        r->setObjectName(QString::fromLatin1(nome));
        hs->addWidget(r);
        grupo->addButton(r);
        return r;
    };
    rbTodos = radio("rbTodos", QStringLiteral("Todos"));
    rbAbertos = radio("rbAbertos", QStringLiteral("Abertos"));
    rbFechados = radio("rbFechados", QStringLiteral("Fechados"));
    rbCancelados = radio("rbCancelados", QStringLiteral("Cancelados"));
    rbAbertos->setChecked(true);
    grade->addWidget(situacoes, 2, 1, 1, 3);
    if (auto* layout = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        layout->insertWidget(0, filtro);

    const auto acao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(texto);
        a->setStatusTip(dica);
        a->setEnabled(false);
        return a;
    };
    cad_Exportar_PEDIDO =
        acao("cad_Exportar_PEDIDO", QStringLiteral("Exportar para pedido"),
             QStringLiteral("Inicia um pedido a partir da condicional selecionada."));
    cad_Exportar_NF = acao("cad_Exportar_NF", QStringLiteral("Exportar para nota fiscal"),
                           QString::fromUtf8("Inicia uma nota de saída a partir da condicional."));
    btnFecharCondicional = acao("btnFecharCondicional", QStringLiteral("Fechar condicional"),
                                QStringLiteral("Inicia o fechamento da condicional selecionada."));
    for (QAction* a : {cad_Exportar_PEDIDO, cad_Exportar_NF, btnFecharCondicional})
        BarraFerramenta->addAction(a);

    const auto menu = [this](QAction*& botao, const char* nome, const QString& texto,
                             const QString& dica, const QList<QAction*>& itens) {
        auto* m = new QMenu(this);
        m->addActions(itens);
        botao = new QAction(texto, this);
        botao->setObjectName(QString::fromLatin1(nome));
        botao->setToolTip(texto);
        botao->setStatusTip(dica);
        botao->setMenu(m);
        BarraFerramenta->addAction(botao);
        if (auto* b = qobject_cast<QToolButton*>(BarraFerramenta->widgetForAction(botao)))
            b->setPopupMode(QToolButton::InstantPopup);
    };
    rpCondicional = acao("rpCondicional", QStringLiteral("Condicional"), QString());
    rpCondicionalConferencia = acao("rpCondicionalConferencia",
                                    QString::fromUtf8("Relatório para conferência"), QString());
    rpCondicionalAberto =
        acao("rpCondicionalAberto", QStringLiteral("Condicional em Aberto"), QString());
    rpCondicionalAberto->setEnabled(true);
    menu(btnImprimir, "btnImprimir", QStringLiteral("Imprimir"),
         QString::fromUtf8("Mostra as opções de impressão de condicionais."),
         {rpCondicional, rpCondicionalConferencia, rpCondicionalAberto});
    Cad_OrdemEntrega_Inserir = acao("Cad_OrdemEntrega_Inserir", QStringLiteral("Inserir"), {});
    Cad_OrdemEntrega_Alterar = acao("Cad_OrdemEntrega_Alterar", QStringLiteral("Alterar"), {});
    Cad_OrdemEntrega_Cancelar =
        acao("Cad_OrdemEntrega_Cancelar", QStringLiteral("Cancelar Entrega"), {});
    Cad_OrdemEntrega_Imprimir = acao("Cad_OrdemEntrega_Imprimir", QStringLiteral("Imprimir"), {});
    Cad_OrdemEntrega_ImprimirRelacao =
        acao("Cad_OrdemEntrega_ImprimirRelacao",
             QString::fromUtf8("Imprimir relação de entregas por data"), {});
    Cad_OrdemEntrega_ImprimirRelacao->setEnabled(true);
    Cad_OrdemEntrega_Finalizar =
        acao("Cad_OrdemEntrega_Finalizar", QStringLiteral("Confirmar Entrega"), {});
    Cad_ConfigOrdem = acao("Cad_ConfigOrdem", QString::fromUtf8("Configuração"), {});
    Cad_ConfigOrdem->setEnabled(true);
    menu(btnOrdemEntrega, "btnOrdemEntrega", QStringLiteral("Ordem de Entrega"),
         QString::fromUtf8("Mostra as opções das ordens de entrega do registro selecionado."),
         {Cad_OrdemEntrega_Inserir, Cad_OrdemEntrega_Alterar, Cad_OrdemEntrega_Cancelar,
          Cad_OrdemEntrega_Imprimir, Cad_OrdemEntrega_ImprimirRelacao, Cad_OrdemEntrega_Finalizar,
          Cad_ConfigOrdem});

    const auto ligar = [this](QAction* a, void (TfrmCondicionalManutencao::*f)()) {
        connect(a, &QAction::triggered, this, [this, f] {
            try {
                (this->*f)();
            } catch (const std::exception& e) {
                TMensagemControl::ShowErro(platform::db::ErrorText(e));
            }
        });
    };
    ligar(cad_Novo, &TfrmCondicionalManutencao::NovoClick);
    ligar(cad_Editar, &TfrmCondicionalManutencao::EditarClick);
    ligar(cad_Excluir, &TfrmCondicionalManutencao::cad_ExcluirExecute);
    connect(cad_Atualizar, &QAction::triggered, this, [this] {
        try {
            if (TMensagemControl::ShowConfirmacao(QStringLiteral("Deseja atualizar os dados?")) ==
                framework::mrYes)
                AtualizarLista();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
    ligar(btnFecharCondicional, &TfrmCondicionalManutencao::btnFecharCondicionalClick);
    ligar(cad_Exportar_NF, &TfrmCondicionalManutencao::cad_Exportar_NFClick);
    ligar(cad_Exportar_PEDIDO, &TfrmCondicionalManutencao::cad_Exportar_PEDIDOClick);
    ligar(rpCondicional, &TfrmCondicionalManutencao::rpCondicionalClick);
    ligar(rpCondicionalConferencia, &TfrmCondicionalManutencao::rpCondicionalConferenciaClick);
    ligar(rpCondicionalAberto, &TfrmCondicionalManutencao::rpCondicionalAbertoClick);
    ligar(Cad_OrdemEntrega_Inserir, &TfrmCondicionalManutencao::Cad_OrdemEntrega_InserirClick);
    ligar(Cad_OrdemEntrega_Alterar, &TfrmCondicionalManutencao::Cad_OrdemEntrega_AlterarClick);
    ligar(Cad_OrdemEntrega_Cancelar, &TfrmCondicionalManutencao::Cad_OrdemEntrega_CancelarClick);
    ligar(Cad_OrdemEntrega_Finalizar, &TfrmCondicionalManutencao::Cad_OrdemEntrega_FinalizarClick);
    ligar(Cad_OrdemEntrega_Imprimir, &TfrmCondicionalManutencao::Cad_OrdemEntrega_ImprimirClick);
    ligar(Cad_OrdemEntrega_ImprimirRelacao,
          &TfrmCondicionalManutencao::Cad_OrdemEntrega_ImprimirRelacaoClick);
    ligar(Cad_ConfigOrdem, &TfrmCondicionalManutencao::Cad_ConfigOrdemClick);
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] {
        if (cad_Editar->isEnabled())
            cad_Editar->trigger();
    });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this, [this] {
        if (!FAtualizando) {
            LerOrdemEntrega();
            AtualizarAcoes();
        }
    });
}

TfrmCondicionalManutencao::~TfrmCondicionalManutencao() = default;

void TfrmCondicionalManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                      bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(QStringLiteral("Condicional"), PodeExportar);
    FormCreate();
}

void TfrmCondicionalManutencao::FormCreate() {
    CarregarListaClientesPedido(mtClientesFiltro);
    platform::db::MemoryTable opcoes;
    platform::db::MemoryField f;
    f.name = QStringLiteral("CODIGO");
    opcoes.AddField(f);
    f.name = QStringLiteral("DESCRICAO");
    opcoes.AddField(f);
    opcoes.Open();
    const auto v = [this](int n, const char* c) {
        return mtClientesFiltro.ValueAt(n, mtClientesFiltro.FieldIndex(QLatin1String(c)));
    };
    for (int n = 0; n < mtClientesFiltro.RecordCount(); ++n)
        opcoes.Append({v(n, "CLI_IDCLIENTE"),
                       QStringLiteral("%1 - %2 (%3) %4 %5")
                           .arg(v(n, "CLI_IDCLIENTE").toInt(), 6, 10, QLatin1Char('0'))
                           .arg(v(n, "CLI_RAZAOSOCIAL").toString(), v(n, "SITUACAO").toString(),
                                v(n, "CLI_CNPJCPF").toString(), v(n, "CLI_ENDERECO").toString())});
    cbCliente->Carregar(opcoes);
    ConfigurarBusca(QStringLiteral("Buscar pelo código ou pelo cliente"),
                    {framework::TCampoBusca::Criar(
                         QStringLiteral("ID_CONDICIONAL"), QString::fromUtf8("Código"),
                         framework::TModoBusca::bmInteiroExato, QString(), true),
                     framework::TCampoBusca::Criar(
                         QStringLiteral("CLIENTE_RAZAOSOCIAL"), QStringLiteral("Cliente"),
                         framework::TModoBusca::bmContem, QString(), true)},
                    true, true, {});
    ConfigurarCarregamentoPorLotes(
        QStringLiteral("ID_CONDICIONAL"), [this] { return CarregarLote(false, false); },
        [this] { CarregarLote(false, true); });
    const QDate hoje = QDate::currentDate();
    edFim->DefinirData(hoje);
    edInicio->DefinirData(hoje.addDays(-29));
    AplicarPeriodo();
}

void TfrmCondicionalManutencao::AplicarPeriodo() {
    TFiltrosManutencaoCondicional f;
    if (edInicio->Data().isValid())
        f.Inicio = QDateTime(edInicio->Data(), QTime(0, 0));
    if (edFim->Data().isValid())
        f.Fim = QDateTime(edFim->Data(), QTime(0, 0));
    f.Cliente = cbCliente->CodigoInteiro();
    f.Situacao = rbAbertos->isChecked()      ? TSituacaoFiltroCondicional::sfcAbertas
                 : rbFechados->isChecked()   ? TSituacaoFiltroCondicional::sfcFechadas
                 : rbCancelados->isChecked() ? TSituacaoFiltroCondicional::sfcCanceladas
                                             : TSituacaoFiltroCondicional::sfcTodas;
    FFiltrosAplicados = f;
    AtualizarLista();
    if (f.Inicio.isValid() && f.Fim.isValid())
        IndicarPeriodoAplicado(f.Inicio.date(), f.Fim.date());
}

void TfrmCondicionalManutencao::ExibirPeriodoAplicado() {
    edInicio->DefinirData(FFiltrosAplicados.Inicio.date());
    edFim->DefinirData(FFiltrosAplicados.Fim.date());
    cbCliente->Selecionar(FFiltrosAplicados.Cliente > 0 ? QVariant(FFiltrosAplicados.Cliente)
                                                        : QVariant());
    switch (FFiltrosAplicados.Situacao) {
        case TSituacaoFiltroCondicional::sfcAbertas:
            rbAbertos->setChecked(true);
            break;
        case TSituacaoFiltroCondicional::sfcFechadas:
            rbFechados->setChecked(true);
            break;
        case TSituacaoFiltroCondicional::sfcCanceladas:
            rbCancelados->setChecked(true);
            break;
        case TSituacaoFiltroCondicional::sfcTodas:
            rbTodos->setChecked(true);
            break;
    }
}

bool TfrmCondicionalManutencao::RegistroNoPeriodo(const platform::db::MemoryRow&) const {
    // The rows are read for the filters already.
    return true;
}

void TfrmCondicionalManutencao::LimparFiltrosClick() {
    edInicio->Limpar();
    edFim->Limpar();
    cbCliente->setCurrentIndex(0);
    rbTodos->setChecked(true);
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    AplicarPeriodo();
}

void TfrmCondicionalManutencao::showEvent(QShowEvent* Evento) {
    framework::TfrmBasicaManutencao::showEvent(Evento);
    AtualizarAcoes();
}

int TfrmCondicionalManutencao::CondicionalAtual() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("ID_CONDICIONAL")).toInt();
}

QString TfrmCondicionalManutencao::Valor(const char* Campo) const {
    if (CondicionalAtual() < 1)
        return {};
    return Lista.Value(QLatin1String(Campo)).toString().trimmed();
}

QVector<int> TfrmCondicionalManutencao::CodigosSelecionados() const {
    QVector<int> r;
    const int campo = Lista.FieldIndex(QStringLiteral("ID_CONDICIONAL"));
    for (int p : gridDados->PosicoesSelecionadas())
        r << Lista.ValueAt(p, campo).toInt();
    return r;
}

void TfrmCondicionalManutencao::AtualizarLista(int Foco) {
    const int atual = Foco > 0 ? Foco : CondicionalAtual();
    FAtualizando = true;
    try {
        FOrdemEntrega = {};
        CarregarLote(true, false);
        // The filter row, groups and another sort order need every row at once.
        if (GradeExigeRecorteCompleto())
            CarregarRecorteCompleto();
        ReaplicarBusca();
        if (atual > 0 && !Lista.Locate({QStringLiteral("ID_CONDICIONAL")}, {atual}) &&
            TemMaisRegistros() && CarregarRecorteCompleto())
            Lista.Locate({QStringLiteral("ID_CONDICIONAL")}, {atual});
        gridDados->Recarregar();
        LerOrdemEntrega();
    } catch (...) {
        FAtualizando = false;
        throw;
    }
    FAtualizando = false;
    AtualizarAcoes();
    CarregarRestanteEmSegundoPlano();
}

bool TfrmCondicionalManutencao::CarregarLote(bool Primeiro, bool Inteira) {
    if (Primeiro || Inteira)
        FMarco = 0;
    platform::db::MemoryTable lote;
    const bool mais = CarregarLoteCondicionais(
        lote, FFiltrosAplicados, Inteira ? 0 : kLoteListaCondicionais, FMarco, FDefinicao);
    if (Primeiro || Inteira || Lista.FieldCount() == 0) {
        Lista = lote;
        if (Lista.FieldIndex(QStringLiteral("VALOR_TOTAL")) >= 0)
            Lista.FieldDefRef(QStringLiteral("VALOR_TOTAL")).displayFormat =
                QStringLiteral("#,##0.00");
    } else {
        AcrescentarLote(lote);
    }
    DefinirSituacaoRecorte(!mais, mais);
    return mais;
}

void TfrmCondicionalManutencao::LerOrdemEntrega() {
    const int codigo = CondicionalAtual();
    FOrdemEntrega = codigo > 0 ? ConsultarOrdemEntregaDocumento(TOrigemEntrega::oeCondicional,
                                                                codigo, FDefinicao)
                               : TOrdemEntregaDocumento{};
}

void TfrmCondicionalManutencao::AtualizarAcoes() {
    const bool linha = CondicionalAtual() > 0;
    const bool podeEditar = linha && Valor("SITUACAO") == QLatin1String("A");
    AtualizarAcoesCadastro(true, podeEditar, podeEditar);
    const bool lista = !CadastroExibido();
    const bool editar = lista && podeEditar && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar);
    cad_Exportar_NF->setEnabled(editar);
    cad_Exportar_PEDIDO->setEnabled(editar);
    btnFecharCondicional->setEnabled(editar);
    btnImprimir->setEnabled(lista && linha);
    rpCondicional->setEnabled(lista && linha);
    rpCondicionalConferencia->setEnabled(lista && linha);
    const TEstadoMenuOrdemEntrega e = EstadoMenuOrdemEntrega(linha, FOrdemEntrega);
    Cad_OrdemEntrega_Inserir->setEnabled(lista && e.Inserir);
    Cad_OrdemEntrega_Alterar->setEnabled(lista && e.Alterar);
    Cad_OrdemEntrega_Finalizar->setEnabled(lista && e.Confirmar);
    Cad_OrdemEntrega_Cancelar->setEnabled(lista && e.Cancelar);
    Cad_OrdemEntrega_Imprimir->setEnabled(lista && e.Imprimir);
}

void TfrmCondicionalManutencao::AbrirFicha(int Codigo) {
    if (FFicha || CadastroExibido())
        return;
    auto* ficha = new TfrmCondicionalCadastroAba(this, FDefinicao);
    try {
        ficha->Abrir(Codigo);
    } catch (...) {
        delete ficha;
        throw;
    }
    FFicha = ficha;
    FCodigoFicha = Codigo;
    MostrarCadastro(
        ficha,
        [this] {
            if (!FFicha)
                return;
            if (!PermiteAcaoCadastro(FCodigoFicha == 0 ? TAcaoCadastroSimples::csIncluir
                                                       : TAcaoCadastroSimples::csEditar) ||
                !FFicha->SalvarRascunho())
                return;
            const int codigo = FFicha->CodigoGravado();
            FFicha = nullptr;
            EncerrarCadastro();
            AtualizarLista(codigo);
            gridDados->Recarregar();
            LerOrdemEntrega();
            AtualizarAcoes();
            AbrirComprovante(codigo);
        },
        [this] {
            FFicha = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

void TfrmCondicionalManutencao::NovoClick() {
    if (!cad_Novo->isEnabled() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        return;
    AbrirFicha(0);
}

void TfrmCondicionalManutencao::EditarClick() {
    if (!cad_Editar->isEnabled() || CondicionalAtual() < 1 ||
        gridDados->QuantidadeSelecionada() > 1)
        return;
    AbrirFicha(CondicionalAtual());
}

void TfrmCondicionalManutencao::cad_ExcluirExecute() {
    if (!cad_Excluir->isEnabled() || CondicionalAtual() < 1)
        return;
    if (gridDados->QuantidadeSelecionada() > 1) {
        TMensagemControl::ShowCaixa(
            QStringLiteral("%1, selecione somente um Registro.").arg(NomeUsuario()),
            QStringLiteral("Cancelamento"), framework::MB_ICONINFORMATION);
        return;
    }
    if (TMensagemControl::ShowCaixa(QStringLiteral("Deseja Cancelar o Registro Selecionado ?"),
                                    QStringLiteral("Cancelar"),
                                    0x01 | framework::MB_DEFBUTTON2) != framework::mrOk)
        return;
    try {
        CancelarCondicional(CondicionalAtual(), FDefinicao);
    } catch (const std::exception& e) {
        throw platform::db::DbError(QStringLiteral("Ocorreu erro ao Cancelar a Condicional.\r\n") +
                                    platform::db::ErrorText(e));
    }
    AtualizarLista();
}

void TfrmCondicionalManutencao::btnFecharCondicionalClick() {
    if (!btnFecharCondicional->isEnabled())
        return;
    const QVector<int> codigos = CodigosSelecionados();
    if (codigos.isEmpty())
        throw framework::EArgumentException(msg::kSelecioneCondicional);
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Confirmação para fechamento"),
            QStringLiteral("Confirma fechamento da Condicional selecionada ? \r\n\r\n%1 "
                           "registro(s).")
                .arg(codigos.size()),
            0) != framework::mrYes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        FecharCondicionais(codigos, FDefinicao);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    AtualizarLista();
    TMensagemControl::ShowCaixa(QStringLiteral("Processo de Fechamento Concluido!"),
                                QStringLiteral("Aviso"), framework::MB_ICONINFORMATION);
}

void TfrmCondicionalManutencao::ValidarExportacao() const {
    const QString s = Valor("SITUACAO");
    if (s == QLatin1String("F"))
        throw platform::db::DbError(msg::kExportacaoFechada);
    if (s == QLatin1String("C"))
        throw platform::db::DbError(msg::kExportacaoCancelada);
    if (Valor("CUPOM_COOCUPOM").toInt() > 0)
        throw platform::db::DbError(msg::kExportacaoCupom);
}

void TfrmCondicionalManutencao::cad_Exportar_NFClick() {
    if (!cad_Exportar_NF->isEnabled())
        return;
    const QVector<int> codigos = CodigosSelecionados();
    if (codigos.isEmpty())
        throw framework::EArgumentException(
            QStringLiteral("%1, selecione pelo menos um Registro.").arg(NomeUsuario()));
    ValidarExportacao();
    if (TMensagemControl::ShowCaixa(
            QString::fromUtf8("%1, deseja realmente efetuar a exportação desta condicional "
                              "para Nota Fiscal ?")
                .arg(NomeUsuario()),
            QString::fromUtf8("Exportação"),
            framework::MB_YESNO | framework::MB_ICONQUESTION | framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Every selected one of the first selected row's customer, from the rows shown; the
        // export checks them again under lock.
        const int campoCliente = Lista.FieldIndex(QStringLiteral("ID_CLIENTE"));
        const QVector<int> posicoes = gridDados->PosicoesSelecionadas();
        const QVariant cliente = Lista.ValueAt(posicoes.first(), campoCliente);
        for (int p : posicoes)
            if (Lista.ValueAt(p, campoCliente) != cliente)
                throw platform::db::DbError(msg::kExportacaoMesmoCliente);
        ExportarCondicionaisParaNotaFiscal(CondicionalAtual(), framework::UsuarioSessao().Codigo(),
                                           codigos, FDefinicao);
        AtualizarLista();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        TMensagemControl::ShowAviso(QString::fromUtf8("Exportação para Nota de Saída"),
                                    platform::db::ErrorText(e));
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TfrmCondicionalManutencao::cad_Exportar_PEDIDOClick() {
    if (!cad_Exportar_PEDIDO->isEnabled())
        return;
    if (gridDados->QuantidadeSelecionada() > 1)
        throw framework::EArgumentException(
            QStringLiteral("%1, selecione somente um Registro.").arg(NomeUsuario()));
    AtualizarLista();
    if (CondicionalAtual() < 1)
        return;
    ValidarExportacao();
    if (TMensagemControl::ShowCaixa(
            QString::fromUtf8("%1, Deseja realmente efetuar a exportação desta condicional "
                              "para Pedido ?")
                .arg(NomeUsuario()),
            QString::fromUtf8("Exportação"),
            framework::MB_YESNO | framework::MB_ICONQUESTION | framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    try {
        ExportarCondicionalParaPedido(CondicionalAtual(), framework::UsuarioSessao().Codigo(),
                                      FDefinicao);
        AtualizarLista();
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QString::fromUtf8("Exportação para Pedido"),
                                    platform::db::ErrorText(e));
    }
}

void TfrmCondicionalManutencao::AbrirComprovante(int Codigo) {
    if (Codigo < 1 || CadastroExibido())
        return;
    if (Aberturas().Comprovante) {
        Aberturas().Comprovante(Codigo);
        return;
    }
    auto* seletor = new TfrmCondicionalImpressao(this);
    seletor->SetCodigo(Codigo);
    seletor->DefinirVisualizacao([this](int c, TFormatoComprovanteCondicional f) {
        EncerrarCadastro();
        TfrmPreviaComprovanteCondicional::Exibir(c, f);
    });
    MostrarCadastro(
        seletor,
        [this, seletor] {
            const int c = seletor->Codigo();
            const TFormatoComprovanteCondicional f = seletor->FormatoSelecionado();
            EncerrarCadastro();
            TfrmPreviaComprovanteCondicional::Imprimir(c, f);
        },
        [this] { EncerrarCadastro(); });
}

void TfrmCondicionalManutencao::rpCondicionalClick() {
    AbrirComprovante(CondicionalAtual());
}

void TfrmCondicionalManutencao::rpCondicionalConferenciaClick() {
    if (CondicionalAtual() < 1)
        return;
    const int cliente = Valor("ID_CLIENTE").toInt();
    if (Aberturas().Conferencia)
        Aberturas().Conferencia(cliente);
    else
        TfrmCondicionalRelatorio::AbrirConferencia(window(), framework::UsuarioSessao(), cliente);
}

void TfrmCondicionalManutencao::rpCondicionalAbertoClick() {
    if (Aberturas().Abertos)
        Aberturas().Abertos();
    else
        framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelCondicionalAberto>(
            window(), framework::UsuarioSessao(), kMenuCondicional);
}

void TfrmCondicionalManutencao::AbrirOrdemEntrega(bool Nova) {
    if (CadastroExibido() || CondicionalAtual() < 1)
        return;
    auto* aba = new TfrmOrdemEntregaCondicionalCadastro(this, FDefinicao);
    try {
        aba->Carregar(Valor("ID_CLIENTE").toInt(), CondicionalAtual(),
                      Nova ? 0 : FOrdemEntrega.Codigo);
    } catch (...) {
        delete aba;
        throw;
    }
    QPointer<TfrmOrdemEntregaCondicionalCadastro> p(aba);
    MostrarCadastro(
        aba,
        [this, p] {
            if (!p || !p->Salvar())
                return;
            const bool nova = p->Nova();
            EncerrarCadastro();
            LerOrdemEntrega();
            AtualizarAcoes();
            if (nova && FOrdemEntrega.Existe())
                Cad_OrdemEntrega_ImprimirClick();
        },
        [this] {
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

void TfrmCondicionalManutencao::Cad_OrdemEntrega_InserirClick() {
    if (Cad_OrdemEntrega_Inserir->isEnabled())
        AbrirOrdemEntrega(true);
}

void TfrmCondicionalManutencao::Cad_OrdemEntrega_AlterarClick() {
    if (Cad_OrdemEntrega_Alterar->isEnabled())
        AbrirOrdemEntrega(false);
}

void TfrmCondicionalManutencao::AlterarSituacaoOrdem(bool Cancelar) {
    if (!FOrdemEntrega.Existe())
        return;
    if (TMensagemControl::ShowCaixa(
            NomeUsuario() + (Cancelar ? QStringLiteral(", confirma o cancelamento da Entrega ?")
                                      : QStringLiteral(", confirma o fechamento da Ordem de "
                                                       "Entrega ?")),
            QString::fromUtf8("Confirmação!"),
            framework::MB_YESNO | framework::MB_ICONQUESTION | framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    const int usuario = framework::UsuarioSessao().Codigo();
    if (Cancelar)
        CancelarOrdemEntregaCondicional(usuario, FOrdemEntrega.Codigo, FDefinicao);
    else
        FinalizarOrdemEntregaCondicional(usuario, FOrdemEntrega.Codigo, FDefinicao);
    LerOrdemEntrega();
    AtualizarAcoes();
    TMensagemControl::ShowInformacao(QStringLiteral("Ordem de Entrega"),
                                     Cancelar
                                         ? QStringLiteral("Entrega cancelada!")
                                         : QString::fromUtf8("Processo de fechamento concluído!"));
}

void TfrmCondicionalManutencao::Cad_OrdemEntrega_CancelarClick() {
    if (Cad_OrdemEntrega_Cancelar->isEnabled())
        AlterarSituacaoOrdem(true);
}

void TfrmCondicionalManutencao::Cad_OrdemEntrega_FinalizarClick() {
    if (Cad_OrdemEntrega_Finalizar->isEnabled())
        AlterarSituacaoOrdem(false);
}

void TfrmCondicionalManutencao::Cad_OrdemEntrega_ImprimirClick() {
    if (!FOrdemEntrega.Existe())
        return;
    if (Aberturas().OrdemEntrega)
        Aberturas().OrdemEntrega(FOrdemEntrega.Codigo);
    else
        TfrmPreviaOrdemEntregaCondicional::Exibir(FOrdemEntrega.Codigo);
}

void TfrmCondicionalManutencao::Cad_OrdemEntrega_ImprimirRelacaoClick() {
    if (Aberturas().RelacaoEntregas)
        Aberturas().RelacaoEntregas();
    else
        TfrmRelacaoEntregas::AbrirPeloMenu(window(), TOrigemEntrega::oeCondicional);
}

void TfrmCondicionalManutencao::Cad_ConfigOrdemClick() {
    if (CadastroExibido())
        return;
    auto* aba = new TfrmCondicionalOrdemEntregaConfig(this, ImpressorasInstaladas());
    QPointer<TfrmCondicionalOrdemEntregaConfig> p(aba);
    MostrarCadastro(
        aba,
        [this, p] {
            if (p)
                p->Salvar();
            EncerrarCadastro();
        },
        [this] { EncerrarCadastro(); });
}

}  // namespace sales
