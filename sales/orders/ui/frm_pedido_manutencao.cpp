#include "sales/orders/ui/frm_pedido_manutencao.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/search/ui/frm_produto_busca.h"
#include "registrations/registries/ui/editores_registro.h"
#include "sales/deliveries/store/ordem_entrega_firedac.h"
#include "sales/deliveries/ui/frm_ordem_entrega_cadastro.h"
#include "sales/deliveries/ui/frm_ordem_entrega_config.h"
#include "sales/deliveries/ui/frm_previa_ordem_entrega.h"
#include "sales/orders/store/operacoes_pedido_firedac.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/ui/frm_pedido_cadastro.h"
#include "sales/orders/ui/frm_pedido_gerar_os.h"
#include "sales/orders/ui/imprimir_pedido.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace sales {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

namespace {

TfrmPedidoManutencao::TAberturas& Aberturas() {
    static TfrmPedidoManutencao::TAberturas a;
    return a;
}

platform::db::MemoryTable Opcoes() {
    platform::db::MemoryTable t;
    platform::db::MemoryField f;
    f.name = QStringLiteral("CODIGO");
    t.AddField(f);
    f.name = QStringLiteral("DESCRICAO");
    t.AddField(f);
    t.Open();
    return t;
}

// Esc on a lookup clears it.
class TLimparComEsc : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            if (auto* c = qobject_cast<QComboBox*>(o)) {
                c->setCurrentIndex(0);
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

void TfrmPedidoManutencao::DefinirAberturas(TAberturas A) {
    Aberturas() = std::move(A);
}

TfrmPedidoManutencao::TfrmPedidoManutencao(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaManutencao(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmPedidoManutencao"));
    setWindowTitle(QStringLiteral("Pedidos"));
    gridDados->DefinirColunas(
        {{"ID_PEDIDO", QString::fromUtf8("Nº do pedido"), 85},
         {"SITUACAO", QString::fromUtf8("Situação"), 85},
         {"USUARIO_APELIDO", QStringLiteral("Vendedor"), 110},
         {"VL_PEDIDO", QStringLiteral("Valor do pedido"), 100, platform::ui::TResumoColuna::rcSoma},
         {"CLIENTE_RAZAOSOCIAL", QStringLiteral("Cliente"), 240},
         {"CLIENTE_CNPJCPF", QStringLiteral("CPF/CNPJ"), 130},
         {"CUPOM_ECF", QStringLiteral("ECF"), 50},
         {"CUPOM_COOCUPOM", QStringLiteral("COO do cupom"), 85},
         {"CUPOM_DTEMISSAO", QString::fromUtf8("Emissão do cupom"), 100},
         {"DT_CADASTRO", QStringLiteral("Data do cadastro"), 100},
         {"CANC_DATA", QStringLiteral("Canc. Data"), 95},
         {"CANC_USUARIO_APELIDO", QStringLiteral("Canc. Operador "), 110}});
    DefinirSelecaoMultipla(true);
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) {
        const QString nome = Lista.FieldDef(Campo).name;
        if (nome == QLatin1String("SITUACAO")) {
            const QString s = v.toString().trimmed();
            return s == QLatin1String("A")   ? QStringLiteral("Aberto")
                   : s == QLatin1String("F") ? QStringLiteral("Fechado")
                   : s == QLatin1String("C") ? QStringLiteral("Cancelado")
                   : s == QLatin1String("N") ? QStringLiteral("Nota Fiscal")
                   : s == QLatin1String("V") ? QStringLiteral("Venda")
                                             : QStringLiteral(" ");
        }
        if (nome == QLatin1String("CLIENTE_CNPJCPF"))
            return v.isNull() ? QStringLiteral(" ")
                              : framework::FormatarDocumentoCadastro(v.toString());
        return QString();
    });
    gridDados->Modelo()->DefinirCorRegistro([this](int Posicao) {
        const int campo = Lista.FieldIndex(QStringLiteral("SITUACAO"));
        if (campo < 0)
            return QColor();
        const QString s = Lista.ValueAt(Posicao, campo).toString().trimmed();
        if (s == QLatin1String("F"))
            return QColor(Qt::darkGreen);
        if (s == QLatin1String("C"))
            return QColor(Qt::red);
        if (s == QLatin1String("N") || s == QLatin1String("V"))
            return QColor(0, 0, 0x80);
        return QColor();
    });

    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QStringLiteral("pnFiltroPedido"));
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
    auto* esc = new TLimparComEsc(this);
    cbxClienteID = new registrations::TLookupCodigo(filtro);
    cbxClienteID->setObjectName(QStringLiteral("cbxClienteID"));
    cbxClienteID->setMinimumWidth(320);
    cbxClienteID->installEventFilter(esc);
    grade->addWidget(new QLabel(QStringLiteral("Selecione o Cliente :"), filtro), 1, 0);
    grade->addWidget(cbxClienteID, 1, 1, 1, 3);
    cbxProdutoID = new registrations::TLookupCodigo(filtro);
    cbxProdutoID->setObjectName(QStringLiteral("cbxProdutoID"));
    cbxProdutoID->setMinimumWidth(320);
    cbxProdutoID->installEventFilter(esc);
    btProdutoBusca = new QPushButton(QStringLiteral("Buscar produto"), filtro);
    btProdutoBusca->setObjectName(QStringLiteral("btProdutoBusca"));
    grade->addWidget(new QLabel(QStringLiteral("Selecione o Produto:"), filtro), 2, 0);
    grade->addWidget(cbxProdutoID, 2, 1, 1, 2);
    grade->addWidget(btProdutoBusca, 2, 3);
    auto* situacoes = new QWidget(filtro);
    auto* hs = new QHBoxLayout(situacoes);
    hs->setContentsMargins(0, 0, 0, 0);
    auto* grupo = new QButtonGroup(this);
    const auto radio = [&](const char* nome, const QString& texto) {
        auto* r = new QRadioButton(texto, situacoes);
        r->setObjectName(QString::fromLatin1(nome));
        hs->addWidget(r);
        grupo->addButton(r);
        connect(r, &QRadioButton::clicked, this, [this] { SituacaoClick(); });
        return r;
    };
    rbTodos = radio("rbTodos", QStringLiteral("Todos"));
    rbAbertos = radio("rbAbertos", QStringLiteral("Abertos"));
    rbFechados = radio("rbFechados", QStringLiteral("Fechados"));
    rbCancelados = radio("rbCancelados", QStringLiteral("Cancelados"));
    rbAbertos->setChecked(true);
    grade->addWidget(situacoes, 3, 1, 1, 3);
    if (auto* layout = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        layout->insertWidget(0, filtro);
    connect(cbxProdutoID, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { ProdutoAlterado(); });
    connect(btProdutoBusca, &QPushButton::clicked, this, [this] { btProdutoBuscaClick(); });

    const auto acao = [this](const char* nome, const QString& texto, bool ativa = false) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(texto);
        a->setEnabled(ativa);
        return a;
    };
    cad_Exportar_NF = acao("cad_Exportar_NF", QStringLiteral("Exportar para nota fiscal"));
    cad_Exportar_Venda = acao("cad_Exportar_Venda", QStringLiteral("Exportar para venda"));
    btnFecharPedido = acao("btnFecharPedido", QStringLiteral("Fechar pedido"));
    btnImprimir = acao("btnImprimir", QStringLiteral("Imprimir"));
    btnImprimir->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    btnImportarOS = acao("btnImportarOS", QStringLiteral("Importar O.S."), true);
    for (QAction* a :
         {cad_Exportar_NF, cad_Exportar_Venda, btnFecharPedido, btnImprimir, btnImportarOS})
        BarraFerramenta->addAction(a);
    Cad_OrdemEntrega_Inserir = acao("Cad_OrdemEntrega_Inserir", QStringLiteral("Inserir"));
    Cad_OrdemEntrega_Alterar = acao("Cad_OrdemEntrega_Alterar", QStringLiteral("Alterar"));
    Cad_OrdemEntrega_Finalizar =
        acao("Cad_OrdemEntrega_Finalizar", QStringLiteral("Confirmar Entrega"));
    Cad_OrdemEntrega_Cancelar =
        acao("Cad_OrdemEntrega_Cancelar", QStringLiteral("Cancelar Entrega"));
    Cad_OrdemEntrega_Imprimir = acao("Cad_OrdemEntrega_Imprimir", QStringLiteral("Imprimir"));
    Cad_OrdemEntrega_ImprimirRelacao =
        acao("Cad_OrdemEntrega_ImprimirRelacao",
             QString::fromUtf8("Imprimir relação de entregas por data"), true);
    Cad_ConfigOrdem = acao("Cad_ConfigOrdem", QString::fromUtf8("Configuração"), true);
    auto* menu = new QMenu(this);
    menu->addActions({Cad_OrdemEntrega_Inserir, Cad_OrdemEntrega_Alterar,
                      Cad_OrdemEntrega_Finalizar, Cad_OrdemEntrega_Cancelar,
                      Cad_OrdemEntrega_Imprimir, Cad_OrdemEntrega_ImprimirRelacao,
                      Cad_ConfigOrdem});
    btnOrdemEntrega = acao("btnOrdemEntrega", QStringLiteral("Ordem de Entrega"), true);
    btnOrdemEntrega->setMenu(menu);
    BarraFerramenta->addAction(btnOrdemEntrega);
    if (auto* b = qobject_cast<QToolButton*>(BarraFerramenta->widgetForAction(btnOrdemEntrega)))
        b->setPopupMode(QToolButton::InstantPopup);

    // Errors of the operations reach the message service; the list is then not reloaded.
    const auto ligar = [this](QAction* a, void (TfrmPedidoManutencao::*f)()) {
        connect(a, &QAction::triggered, this, [this, f] {
            try {
                (this->*f)();
            } catch (const std::exception& e) {
                TMensagemControl::FecharAguardar();
                TMensagemControl::ShowErro(platform::db::ErrorText(e));
            }
        });
    };
    ligar(cad_Novo, &TfrmPedidoManutencao::NovoPedidoClick);
    ligar(cad_Editar, &TfrmPedidoManutencao::EditarPedidoClick);
    ligar(cad_Excluir, &TfrmPedidoManutencao::cad_ExcluirExecute);
    connect(cad_Atualizar, &QAction::triggered, this, [this] {
        try {
            if (TMensagemControl::ShowConfirmacao(QStringLiteral("Deseja atualizar os dados?")) ==
                framework::mrYes)
                AtualizarLista();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
    ligar(cad_Exportar_NF, &TfrmPedidoManutencao::cad_Exportar_NFClick);
    ligar(cad_Exportar_Venda, &TfrmPedidoManutencao::cad_Exportar_VendaClick);
    ligar(btnFecharPedido, &TfrmPedidoManutencao::btnFecharPedidoClick);
    ligar(btnImprimir, &TfrmPedidoManutencao::btnImprimirClick);
    ligar(btnImportarOS, &TfrmPedidoManutencao::btnImportarOSClick);
    ligar(Cad_OrdemEntrega_Inserir, &TfrmPedidoManutencao::Cad_OrdemEntrega_InserirClick);
    ligar(Cad_OrdemEntrega_Alterar, &TfrmPedidoManutencao::Cad_OrdemEntrega_AlterarClick);
    ligar(Cad_OrdemEntrega_Cancelar, &TfrmPedidoManutencao::Cad_OrdemEntrega_CancelarClick);
    ligar(Cad_OrdemEntrega_Finalizar, &TfrmPedidoManutencao::Cad_OrdemEntrega_FinalizarClick);
    ligar(Cad_OrdemEntrega_Imprimir, &TfrmPedidoManutencao::Cad_OrdemEntrega_ImprimirClick);
    ligar(Cad_OrdemEntrega_ImprimirRelacao,
          &TfrmPedidoManutencao::Cad_OrdemEntrega_ImprimirRelacaoClick);
    ligar(Cad_ConfigOrdem, &TfrmPedidoManutencao::Cad_ConfigOrdemClick);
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

TfrmPedidoManutencao::~TfrmPedidoManutencao() = default;

void TfrmPedidoManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                 bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(QStringLiteral("Pedidos"), PodeExportar);
    FormCreate();
}

void TfrmPedidoManutencao::FormCreate() {
    CarregarListaClientesPedido(ClientesFiltro);
    {
        auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
        platform::db::Query q(*conexao);
        q.Open(
            QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO from VW_PRODUTO_BUSCA "
                           "where PROD_ATIVO = 'S' order by PROD_DESCRICAO"));
        ProdutosFiltro.CopyFrom(q);
        q.Close();
        conexao->Close();
    }
    auto clientes = Opcoes();
    const auto c = [this](int n, const char* campo) {
        return ClientesFiltro.ValueAt(n, ClientesFiltro.FieldIndex(QLatin1String(campo)));
    };
    for (int n = 0; n < ClientesFiltro.RecordCount(); ++n)
        clientes.Append(
            {c(n, "CLI_IDCLIENTE"),
             QStringLiteral("%1 - %2 (%3) %4 %5")
                 .arg(c(n, "CLI_IDCLIENTE").toInt(), 6, 10, QLatin1Char('0'))
                 .arg(c(n, "CLI_RAZAOSOCIAL").toString(), c(n, "CLI_SITUACAO").toString(),
                      c(n, "CLI_CNPJCPF").toString(), c(n, "CLI_ENDERECO").toString())});
    cbxClienteID->Carregar(clientes);
    auto produtos = Opcoes();
    for (int n = 0; n < ProdutosFiltro.RecordCount(); ++n)
        produtos.Append(
            {ProdutosFiltro.ValueAt(n, 0),
             QStringLiteral("%1 - %2").arg(ProdutosFiltro.ValueAt(n, 1).toString().trimmed(),
                                           ProdutosFiltro.ValueAt(n, 0).toString())});
    cbxProdutoID->Carregar(produtos);
    ConfigurarBusca(
        QStringLiteral("Buscar pelo código ou pelo cliente"),
        {framework::TCampoBusca::Criar(QStringLiteral("ID_PEDIDO"), QString::fromUtf8("Código"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("CLIENTE_RAZAOSOCIAL"),
                                       QStringLiteral("Cliente"), framework::TModoBusca::bmContem,
                                       QString(), true)},
        true, true, {});
    ConfigurarCarregamentoPorLotes(
        QStringLiteral("ID_PEDIDO"), [this] { return CarregarLote(false, false); },
        [this] { CarregarLote(false, true); });
    const QDate hoje = QDate::currentDate();
    edFim->DefinirData(hoje);
    edInicio->DefinirData(hoje.addDays(-29));
    // "Abertos" is chosen by the design; its clearing of the dates runs only when clicked.
    AplicarPeriodo();
}

void TfrmPedidoManutencao::AplicarPeriodo() {
    TFiltrosManutencaoPedido f;
    if (edInicio->Data().isValid())
        f.Inicio = QDateTime(edInicio->Data(), QTime(0, 0));
    if (edFim->Data().isValid())
        f.Fim = QDateTime(edFim->Data(), QTime(0, 0));
    f.Cliente = cbxClienteID->CodigoInteiro();
    f.Produto = cbxProdutoID->CodigoInteiro();
    f.Situacao = rbAbertos->isChecked()      ? TSituacaoFiltroPedido::sfpAbertos
                 : rbFechados->isChecked()   ? TSituacaoFiltroPedido::sfpFechados
                 : rbCancelados->isChecked() ? TSituacaoFiltroPedido::sfpCancelados
                                             : TSituacaoFiltroPedido::sfpTodos;
    FFiltrosAplicados = f;
    AtualizarLista();
    if (f.Inicio.isValid() && f.Fim.isValid())
        IndicarPeriodoAplicado(f.Inicio.date(), f.Fim.date());
}

void TfrmPedidoManutencao::ExibirPeriodoAplicado() {
    edInicio->DefinirData(FFiltrosAplicados.Inicio.date());
    edFim->DefinirData(FFiltrosAplicados.Fim.date());
    cbxClienteID->Selecionar(FFiltrosAplicados.Cliente > 0 ? QVariant(FFiltrosAplicados.Cliente)
                                                           : QVariant());
    cbxProdutoID->Selecionar(FFiltrosAplicados.Produto > 0 ? QVariant(FFiltrosAplicados.Produto)
                                                           : QVariant());
    QRadioButton* r = rbTodos;
    switch (FFiltrosAplicados.Situacao) {
        case TSituacaoFiltroPedido::sfpAbertos:
            r = rbAbertos;
            break;
        case TSituacaoFiltroPedido::sfpFechados:
            r = rbFechados;
            break;
        case TSituacaoFiltroPedido::sfpCancelados:
            r = rbCancelados;
            break;
        case TSituacaoFiltroPedido::sfpTodos:
            break;
    }
    r->setChecked(true);
}

bool TfrmPedidoManutencao::RegistroNoPeriodo(const platform::db::MemoryRow&) const {
    // The rows are read for the filters already.
    return true;
}

void TfrmPedidoManutencao::SituacaoClick() {
    if (rbAbertos->isChecked()) {
        edInicio->Limpar();
        edFim->Limpar();
        return;
    }
    if (framework::ExtrairDigitos(edInicio->text()).isEmpty()) {
        const QDate hoje = QDate::currentDate();
        edFim->DefinirData(hoje);
        edInicio->DefinirData(hoje.addDays(-29));
    }
}

void TfrmPedidoManutencao::ProdutoAlterado() {
    const bool livre = cbxProdutoID->CodigoInteiro() < 1;
    for (QWidget* w : std::initializer_list<QWidget*>{cbxClienteID, edInicio, edFim, rbTodos,
                                                      rbAbertos, rbFechados, rbCancelados})
        w->setEnabled(livre);
}

void TfrmPedidoManutencao::btProdutoBuscaClick() {
    const int produto = Aberturas().ProcurarProduto ? Aberturas().ProcurarProduto()
                                                    : products::TfrmProdutoBusca::ProcurarProduto();
    if (produto > 0)
        cbxProdutoID->Selecionar(produto);
}

void TfrmPedidoManutencao::LimparFiltrosClick() {
    cbxProdutoID->setCurrentIndex(0);
    cbxClienteID->setCurrentIndex(0);
    edInicio->Limpar();
    edFim->Limpar();
    rbTodos->setChecked(true);
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
}

bool TfrmPedidoManutencao::PodeFechar() const {
    return !FFicha && framework::TfrmBasicaManutencao::PodeFechar();
}

void TfrmPedidoManutencao::showEvent(QShowEvent* Evento) {
    framework::TfrmBasicaManutencao::showEvent(Evento);
    AtualizarAcoes();
}

int TfrmPedidoManutencao::PedidoAtual() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("ID_PEDIDO")).toInt();
}

QString TfrmPedidoManutencao::Valor(const char* Campo) const {
    if (PedidoAtual() < 1)
        return {};
    return Lista.Value(QLatin1String(Campo)).toString().trimmed();
}

QList<int> TfrmPedidoManutencao::PedidosSelecionados() const {
    QList<int> r;
    const int campo = Lista.FieldIndex(QStringLiteral("ID_PEDIDO"));
    for (int p : gridDados->PosicoesSelecionadas())
        r << Lista.ValueAt(p, campo).toInt();
    return r;
}

void TfrmPedidoManutencao::AtualizarLista(int Foco) {
    const int atual = Foco > 0 ? Foco : PedidoAtual();
    FAtualizando = true;
    try {
        FOrdemEntrega = {};
        CarregarLote(true, false);
        // The filter row, groups and another sort order need every row at once.
        if (GradeExigeRecorteCompleto())
            CarregarRecorteCompleto();
        ReaplicarBusca();
        if (atual > 0 && !Lista.Locate({QStringLiteral("ID_PEDIDO")}, {atual}) &&
            TemMaisRegistros() && CarregarRecorteCompleto())
            Lista.Locate({QStringLiteral("ID_PEDIDO")}, {atual});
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

bool TfrmPedidoManutencao::CarregarLote(bool Primeiro, bool Inteira) {
    if (Primeiro || Inteira)
        FMarco = 0;
    platform::db::MemoryTable lote;
    const bool mais = CarregarLotePedidos(lote, FFiltrosAplicados, Inteira ? 0 : kLoteListaPedidos,
                                          FMarco, FDefinicao);
    if (Primeiro || Inteira || Lista.FieldCount() == 0) {
        Lista = lote;
        if (Lista.FieldIndex(QStringLiteral("VL_PEDIDO")) >= 0)
            Lista.FieldDefRef(QStringLiteral("VL_PEDIDO")).displayFormat =
                QStringLiteral("#,##0.00");
    } else {
        AcrescentarLote(lote);
    }
    DefinirSituacaoRecorte(!mais, mais);
    return mais;
}

void TfrmPedidoManutencao::LerOrdemEntrega() {
    const int pedido = PedidoAtual();
    FOrdemEntrega =
        pedido > 0 ? ConsultarOrdemEntregaDocumento(TOrigemEntrega::oePedido, pedido, FDefinicao)
                   : TOrdemEntregaDocumento{};
}

void TfrmPedidoManutencao::AtualizarAcoes() {
    const bool linha = PedidoAtual() > 0;
    const bool aberto = linha && Valor("SITUACAO") == QLatin1String("A");
    AtualizarAcoesCadastro(true, aberto, aberto);
    const bool lista = !CadastroExibido();
    const bool editar = lista && aberto && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar);
    cad_Exportar_NF->setEnabled(editar);
    cad_Exportar_Venda->setEnabled(editar);
    btnFecharPedido->setEnabled(editar);
    btnImprimir->setEnabled(lista && linha);
    btnImportarOS->setEnabled(lista);
    const TEstadoMenuOrdemEntrega e = EstadoMenuOrdemEntrega(linha, FOrdemEntrega);
    Cad_OrdemEntrega_Inserir->setEnabled(lista && e.Inserir);
    Cad_OrdemEntrega_Alterar->setEnabled(lista && e.Alterar);
    Cad_OrdemEntrega_Finalizar->setEnabled(lista && e.Confirmar);
    Cad_OrdemEntrega_Cancelar->setEnabled(lista && e.Cancelar);
    Cad_OrdemEntrega_Imprimir->setEnabled(lista && e.Imprimir);
}

void TfrmPedidoManutencao::AbrirFicha(int Codigo) {
    if (FFicha || CadastroExibido())
        return;
    auto* ficha = new TfrmPedidoCadastro(this, FDefinicao);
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
            AbrirImpressao(codigo);
        },
        [this] {
            FFicha = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

void TfrmPedidoManutencao::NovoPedidoClick() {
    if (!cad_Novo->isEnabled() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        return;
    AbrirFicha(0);
}

void TfrmPedidoManutencao::EditarPedidoClick() {
    if (!cad_Editar->isEnabled() || PedidoAtual() < 1 || gridDados->QuantidadeSelecionada() > 1)
        return;
    AbrirFicha(PedidoAtual());
}

void TfrmPedidoManutencao::cad_ExcluirExecute() {
    if (!cad_Excluir->isEnabled() || PedidoAtual() < 1)
        return;
    if (gridDados->QuantidadeSelecionada() > 1) {
        TMensagemControl::ShowInformacao(QStringLiteral("Cancelamento"),
                                         QStringLiteral("Selecione somente um registro."));
        return;
    }
    if (TMensagemControl::ShowCaixa(QStringLiteral("Deseja cancelar o registro selecionado?"),
                                    QStringLiteral("Cancelar"),
                                    0x01 | framework::MB_DEFBUTTON2) != framework::mrOk)
        return;
    CancelarPedido(PedidoAtual(), framework::UsuarioSessao().Codigo(), FDefinicao);
    AtualizarLista();
}

void TfrmPedidoManutencao::cad_Exportar_NFClick() {
    if (!cad_Exportar_NF->isEnabled() || PedidoAtual() < 1)
        return;
    QList<int> pedidos = PedidosSelecionados();
    if (pedidos.isEmpty())
        pedidos << PedidoAtual();
    const QString pergunta =
        pedidos.size() > 1
            ? QString::fromUtf8(
                  "Deseja exportar os %1 pedidos selecionados para uma única nota fiscal?")
                  .arg(pedidos.size())
            : QString::fromUtf8("Deseja exportar o pedido para nota fiscal de saída?");
    if (TMensagemControl::ShowConfirmacaoComTitulo(QString::fromUtf8("Exportação"), pergunta,
                                                   framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    ExportarPedidosNotaFiscal(pedidos, FDefinicao);
    AtualizarLista();
}

void TfrmPedidoManutencao::cad_Exportar_VendaClick() {
    if (!cad_Exportar_Venda->isEnabled() || PedidoAtual() < 1)
        return;
    if (gridDados->QuantidadeSelecionada() > 1) {
        TMensagemControl::ShowInformacao(QString::fromUtf8("Exportação"),
                                         QStringLiteral("Selecione somente um registro."));
        return;
    }
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Exportação"), QStringLiteral("Deseja exportar o pedido para venda?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    ExportarPedidoVenda(PedidoAtual(), FDefinicao);
    AtualizarLista();
}

void TfrmPedidoManutencao::btnFecharPedidoClick() {
    if (!btnFecharPedido->isEnabled())
        return;
    const QList<int> pedidos = PedidosSelecionados();
    if (pedidos.isEmpty())
        throw platform::db::DbError(mensagens_operacoes_pedido::kSelecionePedido);
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Fechamento"),
            QStringLiteral("Confirma o fechamento de %1 pedido(s)?").arg(pedidos.size()),
            0) != framework::mrYes)
        return;
    TMensagemControl::ShowAguardar(QStringLiteral("Aguarde, fechando pedidos..."));
    try {
        FecharPedidos(pedidos, FDefinicao);
        AtualizarLista();
    } catch (const std::exception& e) {
        TMensagemControl::FecharAguardar();
        TMensagemControl::ShowErro(QStringLiteral("Erro ao fechar pedidos.\r\n") +
                                   platform::db::ErrorText(e));
        return;
    }
    TMensagemControl::FecharAguardar();
    TMensagemControl::ShowInformacao(QStringLiteral("Fechamento"),
                                     QString::fromUtf8("Fechamento concluído."));
}

void TfrmPedidoManutencao::AbrirImpressao(int Codigo) {
    if (Codigo < 1 || CadastroExibido())
        return;
    if (Aberturas().Impressao) {
        Aberturas().Impressao(Codigo);
        return;
    }
    auto* dialogo = new TfrmPedidoImpressao(this);
    dialogo->SetCodigo(Codigo);
    dialogo->DefinirVisualizacao([this](int c, TFormatoImpressaoPedido f) {
        EncerrarCadastro();
        TfrmPreviaImpressaoPedido::Exibir(c, f);
    });
    QPointer<TfrmPedidoImpressao> p(dialogo);
    MostrarCadastro(
        dialogo,
        [p] {
            if (p)
                p->ImprimirPedido();
        },
        [this] { EncerrarCadastro(); });
}

void TfrmPedidoManutencao::btnImprimirClick() {
    AbrirImpressao(PedidoAtual());
}

void TfrmPedidoManutencao::btnImportarOSClick() {
    bool ok = false;
    if (Aberturas().ImportarOS) {
        ok = Aberturas().ImportarOS();
    } else {
        TfrmPedidoGerarOS dialogo(this, FDefinicao, framework::UsuarioSessao().Codigo());
        ok = dialogo.exec() == QDialog::Accepted;
    }
    if (ok)
        AtualizarLista();
}

void TfrmPedidoManutencao::AbrirOrdemEntrega(bool Nova) {
    if (CadastroExibido() || PedidoAtual() < 1)
        return;
    auto* aba = new TfrmOrdemEntregaPedidoCadastro(this, FDefinicao);
    try {
        aba->Carregar(Valor("ID_CLIENTE").toInt(), PedidoAtual(), Nova ? 0 : FOrdemEntrega.Codigo);
    } catch (...) {
        delete aba;
        throw;
    }
    QPointer<TfrmOrdemEntregaPedidoCadastro> p(aba);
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

void TfrmPedidoManutencao::Cad_OrdemEntrega_InserirClick() {
    if (Cad_OrdemEntrega_Inserir->isEnabled())
        AbrirOrdemEntrega(true);
}

void TfrmPedidoManutencao::Cad_OrdemEntrega_AlterarClick() {
    if (Cad_OrdemEntrega_Alterar->isEnabled())
        AbrirOrdemEntrega(false);
}

void TfrmPedidoManutencao::AlterarSituacaoOrdem(bool Finalizar, const QString& Pergunta,
                                                const QString& Erro, const QString& Sucesso,
                                                const QString& Espera) {
    if (!FOrdemEntrega.Existe())
        return;
    const qint64 codigo = FOrdemEntrega.Codigo;
    const int usuario = framework::UsuarioSessao().Codigo();
    const int acao = Finalizar ? kAcaoFinalizarOrdem : kAcaoCancelarOrdem;
    // The checks first, without a change; a refusal goes to the message service.
    AlterarSituacaoOrdemEntrega(FDefinicao, usuario, acao, true, codigo);
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Confirmação!"),
            framework::UsuarioSessao().Nome() + QStringLiteral(", ") + Pergunta,
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    TMensagemControl::ShowAguardar(Espera);
    int resultado = 0;
    try {
        resultado = AlterarSituacaoOrdemEntrega(FDefinicao, usuario, acao, false, codigo);
    } catch (const std::exception& e) {
        TMensagemControl::FecharAguardar();
        TMensagemControl::ShowAviso(QStringLiteral("Atenção!"),
                                    Erro + QStringLiteral("\r\n") + platform::db::ErrorText(e));
        return;
    }
    ConcluirAlteracaoSituacaoOrdem(
        resultado,
        [this] {
            Cad_OrdemEntrega_Cancelar->setEnabled(false);
            Cad_OrdemEntrega_Finalizar->setEnabled(false);
            TMensagemControl::ShowAviso(
                QStringLiteral("Ordem de entrega"),
                QString::fromUtf8("Não foi possível confirmar a gravação. Confira a situação "
                                  "da ordem antes de repetir a operação."));
        },
        [this, resultado] {
            LerOrdemEntrega();
            AtualizarAcoes();
            if (resultado == 2) {
                Cad_OrdemEntrega_Cancelar->setEnabled(false);
                Cad_OrdemEntrega_Finalizar->setEnabled(false);
            }
        },
        [&Sucesso] {
            TMensagemControl::ShowInformacao(QStringLiteral("Ordem de entrega"), Sucesso);
        },
        [&Sucesso](bool Feita, const QString& Texto) {
            TMensagemControl::ShowAviso(
                QStringLiteral("Ordem de entrega"),
                Feita ? Sucesso + QString::fromUtf8(" Não foi possível atualizar a lista. ") + Texto
                      : QString::fromUtf8("Não foi possível conferir a situação da ordem. "
                                          "Atualize a lista. ") +
                            Texto);
        });
    TMensagemControl::FecharAguardar();
}

void TfrmPedidoManutencao::Cad_OrdemEntrega_FinalizarClick() {
    if (!Cad_OrdemEntrega_Finalizar->isEnabled())
        return;
    AlterarSituacaoOrdem(true, QStringLiteral("confirma o fechamento da Ordem de Entrega ?"),
                         QStringLiteral("Ocorreu erro no processo de fechamento!"),
                         QString::fromUtf8("Processo de Fechamento Concluído!"),
                         QStringLiteral("Aguarde, fechando Ordem..."));
}

void TfrmPedidoManutencao::Cad_OrdemEntrega_CancelarClick() {
    if (!Cad_OrdemEntrega_Cancelar->isEnabled())
        return;
    AlterarSituacaoOrdem(false, QStringLiteral("confirma o cancelamento da Entrega ?"),
                         QStringLiteral("Ocorreu erro no processo de cancelamento!"),
                         QStringLiteral("Entrega cancelada!"),
                         QStringLiteral("Aguarde, processando..."));
}

void TfrmPedidoManutencao::Cad_OrdemEntrega_ImprimirClick() {
    if (!FOrdemEntrega.Existe())
        return;
    if (Aberturas().OrdemEntrega)
        Aberturas().OrdemEntrega(FOrdemEntrega.Codigo);
    else
        TfrmPreviaOrdemEntregaPedido::Exibir(FOrdemEntrega.Codigo);
}

void TfrmPedidoManutencao::Cad_OrdemEntrega_ImprimirRelacaoClick() {
    if (Aberturas().RelacaoEntregas)
        Aberturas().RelacaoEntregas();
    else
        TfrmRelacaoEntregas::AbrirPeloMenu(window(), TOrigemEntrega::oePedido);
}

void TfrmPedidoManutencao::Cad_ConfigOrdemClick() {
    TfrmPedidoOrdemEntregaConfig::ShowConfig(this);
}

}  // namespace sales
