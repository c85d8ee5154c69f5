/*
 * Runs the product list window and the commands that start from it: the edit form, activation,
 * batch updates, stock entries and export. Filters become criteria, CarregarLista reads a first
 * batch or the complete slice into Lista, and later batches continue from FMarcoLista. AbrirFicha
 * ties an editor, a session and a save flow together, which SalvarFicha and CancelarFicha take
 * apart again. AcaoLivre is the common gate: an open form, an open export tab or an activation
 * with unknown outcome blocks the other commands. Abrir has to run before the list is used, since
 * it creates the connection and the controller.
 */
#include "products/product/ui/frm_produto_manutencao.h"

#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/store/historico_produto.h"
#include "products/product/store/sessao_produto.h"
#include "products/product/ui/frm_produto_atualizacao_comercial.h"
#include "products/product/ui/frm_produto_cadastro_aba.h"
#include "products/product/ui/frm_produto_cbenef_config.h"
#include "products/product/ui/frm_produto_foto.h"
#include "products/product/ui/frm_produto_gtin.h"
#include "products/product/ui/frm_produto_info_nutricional.h"
#include "products/product/ui/frm_produto_mix_excel.h"
#include "products/product/ui/frm_produto_teclado_balanca.h"
#include "products/stock/store/movimento_estoque.h"
#include "products/stock/ui/frm_produto_lancamento.h"
#include "products/stock/ui/frm_produto_lancamento_grade.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <set>

namespace products {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;

namespace {

// Kept in a function so the factory exists whenever it is first asked for. It is shared by all
// windows of this type in the process.
TfrmProdutoManutencao::TFabricaSessao& FabricaSessao() {
    static TfrmProdutoManutencao::TFabricaSessao fabrica;
    return fabrica;
}

// Translates the base window's standard commands into calls on the product window. It holds a
// plain reference, so it must not outlive the window; the destructor drops it first.
class TControleProdutos : public framework::IControleCadastro {
public:
    explicit TControleProdutos(TfrmProdutoManutencao& Janela) : FJanela(Janela) {}
    void NovoClick() override {
        if (FJanela.PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
            FJanela.AbrirFicha(0, 0);
    }
    // The code is checked as well as the right: AbrirFicha takes 0 as a request for a new product,
    // so editing without a row would otherwise open an empty form.
    void EditarClick() override {
        if (FJanela.PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) &&
            FJanela.CodigoSelecionado() >= 1)
            FJanela.AbrirFicha(FJanela.CodigoSelecionado(), 0);
    }
    // Deleting a product here means deactivating it. The delete right is checked at this point
    // because AlterarAtivo checks none.
    void ExcluirClick() override {
        if (FJanela.PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir))
            FJanela.AlterarAtivo(false);
    }
    void AtualizarClick() override { FJanela.AtualizarClick(); }
    void AtualizarAcoes() override { FJanela.AtualizarAcoes(); }
    // An open edit form keeps the tab from closing.
    bool PodeFecharAba() const override { return !FJanela.Editor(); }
    QString OrientacaoFechamento() const override { return framework::kOrientacaoFechamentoPadrao; }

private:
    TfrmProdutoManutencao& FJanela;
};

QVector<QPair<int, QString>> Pares(const QVector<TOpcaoBuscaProduto>& opcoes) {
    QVector<QPair<int, QString>> r;
    for (const auto& o : opcoes)
        r.append({o.Codigo, o.Descricao});
    return r;
}

}  // namespace

// Applies to sessions created from now on, in all windows. An empty factory brings back the
// default session.
void TfrmProdutoManutencao::DefinirFabricaSessao(TFabricaSessao Fabrica) {
    FabricaSessao() = std::move(Fabrica);
}

// The session is shared because FSessao and the save flow both hold it while a form is open.
std::shared_ptr<TSessaoProdutoFireDAC> TfrmProdutoManutencao::NovaSessao() const {
    if (FabricaSessao())
        return FabricaSessao()();
    return std::shared_ptr<TSessaoProdutoFireDAC>(CriarSessaoProduto(framework::kDefinicaoConexao));
}

// Builds the columns, menus and signal connections only. There is no database connection and no
// controller until Abrir, so the handlers that need them rely on it having run.
TfrmProdutoManutencao::TfrmProdutoManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmProdutoManutencao"));
    setWindowTitle(QString::fromUtf8("Manutenção de Produtos"));
    gridDados->Modelo()->DefinirTextoCampo([this](int Posicao, int Campo, const QVariant& Valor) {
        return TextoCampoLista(Posicao, Campo, Valor);
    });
    gridDados->DefinirColunas({
        {"PROD_IDPRODUTO", QString::fromUtf8("Código"), 70},
        {"PROD_DESCRICAO", QString::fromUtf8("Descrição do Produto"), 280},
        {"PROD_VLRCOMPRA", QStringLiteral("Valor Compra"), 90},
        {"PROD_VLRUNITARIO", QString::fromUtf8("Vlr. Unitário"), 90},
        {"PROD_VLRUNITARIO_MAIS_IMPOSTOS", QStringLiteral("Valor + impostos"), 100},
        {"PROD_ULTIMACOMPRA", QString::fromUtf8("Última Compra"), 90},
        {"PROD_ULTIMAVENDA", QString::fromUtf8("Última Venda"), 90},
        {"PROD_QTESTOQUE", QStringLiteral("Est.Atual"), 80},
        {"PROD_ESTMINIMO", QString::fromUtf8("Est.Mínimo"), 80},
        {"PROD_ESTMAXIMO", QString::fromUtf8("Est.Máximo"), 80},
        {"PROD_CFOP", QStringLiteral("CFOP"), 60},
        {"PROD_CODNCM", QStringLiteral("NCM"), 90},
        {"PROD_CEST", QStringLiteral("Cest"), 70},
        {"PROD_CST", QStringLiteral("CST"), 50},
        {"PROD_CSOSN", QStringLiteral("CSOSN"), 60},
        {"PROD_SITDESCRICAO", QString::fromUtf8("Sit.Tributária"), 120},
        {"PROD_VLRALIQUOTA", QStringLiteral("ICMS"), 60},
        {"PROD_CCLASSTRIB", QStringLiteral("CCLASSTRIB"), 80},
        {"PROD_IDUNIDADE", QStringLiteral("Unid."), 50},
        {"PROD_CODORIGINAL", QString::fromUtf8("Código original"), 100},
        {"PROD_REFERENCIA", QString::fromUtf8("Referência"), 100},
        {"PROD_DEPARTAMENTO", QStringLiteral("Departamento"), 120},
        {"PROD_SECAO", QString::fromUtf8("Seção"), 120},
        {"PROD_MARCA", QStringLiteral("Marca"), 120},
        {"PROD_LOCALIZACAO", QString::fromUtf8("Localização"), 100},
        {"PROD_PIS_CST", QStringLiteral("Pis CST"), 60},
        {"PROD_PIS_NATUREZA_DA_RECEITA", QStringLiteral("Pis Natureza da Receita"), 120},
        {"PROD_COFINS_CST", QStringLiteral("Cofins CST"), 60},
        {"PROD_COFINS_NATUREZA_DA_RECEITA", QStringLiteral("Cofins Natureza da Receita"), 120},
    });
    // Several commands need a selected row, so their state is worked out again whenever the focus
    // moves.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    // Goes through the controller, so a double click passes the same checks as the Edit command.
    // Before Abrir there is none, hence the test.
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] {
        if (ControleCadastro())
            ControleCadastro()->EditarClick();
    });

    // The window owns the action; the menu just shows it and may be null. The object name lets the
    // action be found by name.
    const auto acao = [this](QMenu* menu, const char* nome, const QString& texto) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        if (menu)
            menu->addAction(a);
        return a;
    };
    // The label follows what ExcluirClick does: it sets the product inactive and deletes no row.
    cad_Excluir->setText(QStringLiteral("Desativar produto"));
    menClonarProduto = acao(men_Manutencao, "menClonarProduto", QStringLiteral("Clonar produto"));
    menSituacaoProduto =
        acao(men_Manutencao, "menSituacaoProduto", QStringLiteral("Ativar ou desativar produto"));
    prod_AtualizaMargem = acao(men_Utilitario, "prod_AtualizaMargem", "Atualizar margem");
    prod_AtualizaPreco =
        acao(men_Utilitario, "prod_AtualizaPreco", QString::fromUtf8("Atualizar Preço"));
    prod_Estoque = acao(men_Utilitario, "prod_Estoque", QString::fromUtf8("Lançar Estoque"));
    men_Utilitario->addSeparator();
    btnImagemProduto = acao(men_Utilitario, "btnImagemProduto", "Imagem do Produto");
    BtnConfigCBenef =
        acao(men_Utilitario, "BtnConfigCBenef", QString::fromUtf8("Configurar Benefício Fiscal"));
    menProdutosSemValidarGTIN = acao(men_Utilitario, "menProdutosSemValidarGTIN",
                                     QString::fromUtf8("Produtos sem validação de GTIN"));
    men_Utilitario->addSeparator();
    btnBalancaNutricional = acao(men_Utilitario, "btnBalancaNutricional",
                                 QString::fromUtf8("Informações para balança"));
    btnTecladoBalanca =
        acao(men_Utilitario, "btnTecladoBalanca", QString::fromUtf8("Teclado da balança"));
    men_Utilitario->addSeparator();
    btnConfigurarAtalhos = acao(men_Utilitario, "btnConfigurarAtalhos", "Configurar atalhos");
    btnSincronizarTudo =
        acao(men_Utilitario, "btnSincronizarTudo", QStringLiteral("Sincronizar todos os produtos"));
    men_Utilitario->addSeparator();
    btnMixEcel = acao(men_Utilitario, "btnMixEcel", QStringLiteral("Exportar produtos"));

    // A clone is a new product, code 0, filled from the selected one. It therefore asks for the
    // include right, not the edit right.
    connect(menClonarProduto, &QAction::triggered, this, [this] {
        if (AcaoLivre() && PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir) &&
            CodigoSelecionado() >= 1)
            AbrirFicha(0, CodigoSelecionado());
    });
    // Switches to the opposite state: \"S\" asks to deactivate, and anything else, an empty value
    // included, asks to activate.
    connect(menSituacaoProduto, &QAction::triggered, this, [this] {
        if (AcaoLivre() && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) &&
            CodigoSelecionado() >= 1)
            AlterarAtivo(Lista.Value(QStringLiteral("PROD_ATIVO")).toString().trimmed() !=
                         QLatin1String("S"));
    });
    // The batch updates: on OK the list is read again, keeping the row.
    const auto atualizacao = [this](QAction* acao, auto criar) {
        // The checks repeat those of AtualizarAcoes because an enabled state is only as recent as
        // the last call to it. criar is generic since each dialog comes in a unique_ptr of its own
        // type.
        connect(acao, &QAction::triggered, this, [this, criar] {
            if (!AcaoLivre() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
                return;
            const auto dialogo = criar(this);
            if (dialogo->exec() != QDialog::Accepted)
                return;
            try {
                Recarregar(CodigoSelecionado());
            } catch (const std::exception& e) {
                // The dialog was accepted already, so a failed reload goes to the status line and
                // is not reported as a failed update.
                ExibirEstado(platform::db::ErrorText(e));
            }
        });
    };
    atualizacao(prod_AtualizaMargem,
                [](QWidget* dono) { return std::make_unique<TfrmProdutoAtualizaMargem>(dono); });
    atualizacao(prod_AtualizaPreco,
                [](QWidget* dono) { return std::make_unique<TfrmProdutoAtualizaPreco>(dono); });
    connect(btnTecladoBalanca, &QAction::triggered, this, [this] {
        if (!AcaoLivre() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
            return;
        TfrmProdutoTecladoBalanca teclado(this);
        teclado.exec();
    });
    // The utilities of the selected product (edit right and a row).
    const auto utilidade = [this](QAction* acao, std::function<void(int)> abrir) {
        // Exceptions are caught here because Qt does not support them leaving a slot. The code is
        // read once, so the dialog and the reload work on the same product even if the selection
        // moves.
        connect(acao, &QAction::triggered, this, [this, abrir] {
            const int codigo = CodigoSelecionado();
            if (!AcaoLivre() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) || codigo < 1)
                return;
            try {
                abrir(codigo);
            } catch (const std::exception& e) {
                TMensagemControl::ShowErro(platform::db::ErrorText(e));
            }
        });
    };
    utilidade(prod_Estoque, [this](int codigo) {
        // Stock entries need a supervisor's confirmation on top of the edit right; without it
        // nothing opens.
        if (!framework::TfrmLogin::ConfirmarSupervisor(true))
            return;
        if (Lista.Value(QStringLiteral("PROD_POSSUIGRADE")).toString().trimmed() ==
            QLatin1String("S")) {
            // One variation at a time; the list reloads whatever was recorded.
            TfrmProdutoLancamentoGrade lancamento(codigo, this);
            if (lancamento.Carregar())
                lancamento.exec();
            Recarregar(codigo);
            return;
        }
        TfrmProdutoLancamento lancamento(codigo, this);
        // This dialog closes once it has recorded, so Accepted is enough to know that the list is
        // out of date. A failed Carregar skips exec.
        if (lancamento.Carregar() && lancamento.exec() == QDialog::Accepted)
            Recarregar(codigo);
    });
    utilidade(btnImagemProduto, [this](int codigo) { TfrmProdutoFoto::ShowFoto(this, codigo); });
    utilidade(BtnConfigCBenef,
              [this](int codigo) { TfrmProdutoCBENEFConfig::ConfigurarCBENF(codigo, this); });
    connect(menProdutosSemValidarGTIN, &QAction::triggered, this, [this] {
        if (AcaoLivre() && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
            TfrmProdutoGTIN::ShowGTIN(this);
    });
    connect(btnMixEcel, &QAction::triggered, this, [this] {
        if (AcaoLivre())
            AbrirMixExcel();
    });
    // Only scale products have nutrition data; on any other product the command does nothing.
    utilidade(btnBalancaNutricional, [this](int codigo) {
        if (Lista.Value(QStringLiteral("PROD_BALANCA")).toString().trimmed() != QLatin1String("S"))
            return;
        TfrmProdutoInfoNutricional::ShowInfoNutricional(
            this, codigo, Lista.Value(QStringLiteral("PROD_DESCRICAO")).toString());
    });
    connect(btnConfigurarAtalhos, &QAction::triggered, this, [this] {
        // Looked for in the folder of the running program, so the current directory does not
        // matter.
        if (AcaoLivre())
            framework::ExecutarPrograma(QDir(QCoreApplication::applicationDirPath())
                                            .filePath(QStringLiteral("shortcutcfg")));
    });
    connect(btnSincronizarTudo, &QAction::triggered, this, [this] {
        if (!AcaoLivre() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
            return;
        try {
            // Works on the window's own connection, which exists from Abrir on.
            MarcarProdutosParaSincronizar(*FConexao);
            TMensagemControl::ShowInformacao(
                kTituloProdutos,
                QString::fromUtf8("Todos os produtos foram marcados para sincronização."));
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
    MontarHistorico();
}

// The controller goes first because it refers to this window; the flow is then released before the
// remaining members.
TfrmProdutoManutencao::~TfrmProdutoManutencao() {
    AdotarControleCadastro(nullptr);
    FFluxo.reset();
}

// The order matters: the connection, the search and the batch callbacks have to be in place before
// AtualizarClick, which reads the list for the first time.
void TfrmProdutoManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                  bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    FConexao = framework::CriarConexaoFireDAC(framework::kDefinicaoConexao);
    ConfigurarExportacao(kTituloProdutos, PodeExportar);
    ConfigurarFiltrosDaLista();
    // The first callback fetches the next batch and the second reads the complete slice. The
    // second passes FCriteriosLista, so it repeats the criteria of the list on screen and not text
    // typed since.
    ConfigurarCarregamentoPorLotes(
        QStringLiteral("PROD_IDPRODUTO"), [this] { return CarregarProximoLoteProdutos(); },
        [this] { CarregarLista(CodigoSelecionado(), FCriteriosLista, true, true); });
    AdotarControleCadastro(std::make_unique<TControleProdutos>(*this));
    ConfigurarComportamentoCadastro([this] { return !FEditor; },
                                    [] { return framework::kOrientacaoFechamentoPadrao; });
    const QDate hoje = QDate::currentDate();
    // Each period covers 30 days, both ends counted: on the 30th of a month it starts on the 1st.
    for (int i = 0; i < 4; ++i) {
        edFim[i]->setDate(hoje);
        edInicio[i]->setDate(hoje.addDays(-29));
    }
    AtualizarClick();
}

// The field names given here are what MontarCriteriosListaProduto later finds in the search, so
// both sides have to agree on them. The active filter starts at yes, the other yes/no filters at
// no restriction.
void TfrmProdutoManutencao::ConfigurarFiltrosDaLista() {
    using framework::TCampoBusca;
    using framework::TModoBusca;
    using framework::TSituacaoFiltro;
    // Shared with the callbacks of the selectors, which may run long after this method has
    // returned. The section selector receives the chosen department's code through pai.
    auto consulta = std::make_shared<TConsultaBuscaProdutoFireDAC>(framework::kDefinicaoConexao);
    ConfigurarBusca(
        QString::fromUtf8("Buscar por código, código de barras, descrição ou referência"),
        {TCampoBusca::Criar("PROD_IDPRODUTO", QString::fromUtf8("Código"),
                            TModoBusca::bmInteiroExato, "000000", true),
         TCampoBusca::Criar("PROD_DESCRICAO", QString::fromUtf8("Descrição"), TModoBusca::bmContem,
                            {}, true),
         TCampoBusca::Criar("PROD_CODORIGINAL", QString::fromUtf8("Código original"),
                            TModoBusca::bmTextoExato, {}, true),
         TCampoBusca::Criar("PROD_REFERENCIA", QString::fromUtf8("Referência"),
                            TModoBusca::bmContem, {}, true),
         TCampoBusca::Criar("EAN_BUSCA", QString::fromUtf8("Código de barras"),
                            TModoBusca::bmElementoExato, {}, true),
         TCampoBusca::Criar("FORNECEDOR_BUSCA", QString::fromUtf8("Código no fornecedor"),
                            TModoBusca::bmElementoExato, {}, true),
         TCampoBusca::Criar("REFERENCIA_BUSCA", QString::fromUtf8("Referências da ficha"),
                            TModoBusca::bmContem, {}, true),
         TCampoBusca::Seletor("PROD_IDMARCA", QStringLiteral("Marca"),
                              [consulta](int) { return Pares(consulta->ListarMarcas()); }, {}),
         TCampoBusca::SimNao("PROD_ATIVO", QStringLiteral("Ativo"), TSituacaoFiltro::sfSim),
         TCampoBusca::Seletor("PROD_IDDEPARTAMENTO", QStringLiteral("Departamento"),
                              [consulta](int) { return Pares(consulta->ListarDepartamentos()); },
                              {}),
         TCampoBusca::Seletor(
             "PROD_IDSECAO", QString::fromUtf8("Seção"),
             [consulta](int pai) { return Pares(consulta->ListarSecoes(pai)); },
             QStringLiteral("PROD_IDDEPARTAMENTO")),
         TCampoBusca::SimNao("PROD_BALANCA", QString::fromUtf8("Balança"),
                             TSituacaoFiltro::sfTodos),
         TCampoBusca::SimNao("PROD_TERCEIROS", QStringLiteral("Terceiros"),
                             TSituacaoFiltro::sfTodos),
         TCampoBusca::SimNao("FAVORITO_BUSCA", QStringLiteral("Favorito"),
                             TSituacaoFiltro::sfTodos)},
        false, true, [this](const QString& Texto, const QStringList& Valores) {
            ConsultarPorFiltros(Texto, Valores);
        });
}

TfrmProdutoManutencao* TfrmProdutoManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmProdutoManutencao>(AOwner,
                                                                                 kMenuProdutos);
}

// Opens the form from a product selector, reusing an open list tab if there is one. Code 0 asks
// for a new product and needs the include right; any other code needs the edit right. Null comes
// back when the rights are missing or no list could be found.
TfrmProdutoManutencao* TfrmProdutoManutencao::AbrirPeloSeletor(QWidget* Janela, int Codigo) {
    framework::TPermissoesCadastroSimples permissoes;
    bool podeExportar = false;
    if (!framework::PermissoesMenuUsuario(kMenuProdutos, permissoes, podeExportar))
        return nullptr;
    if (!permissoes.Contem(Codigo == 0 ? TAcaoCadastroSimples::csIncluir
                                       : TAcaoCadastroSimples::csEditar))
        return nullptr;
    QWidget* aberta = nullptr;
    const bool nova = framework::PodeAbrirNovaAba(staticMetaObject, aberta, [](QWidget* w) {
        auto* lista = qobject_cast<TfrmProdutoManutencao*>(w);
        return lista && !lista->Editor() && !lista->DesativacaoIndeterminada();
    });
    TfrmProdutoManutencao* lista = nullptr;
    if (nova) {
        QWidget* dono = framework::JanelaPrincipal();
        // Owned by the main window when there is one, so the tab does not depend on the selector
        // that asked for it.
        lista = new TfrmProdutoManutencao(dono ? dono : Janela);
        try {
            lista->Abrir(permissoes, podeExportar);
            lista->Exibir();
        } catch (...) {
            // A list that failed while opening is deleted before the exception goes on to the
            // caller; otherwise it would stay with its parent.
            delete lista;
            throw;
        }
    } else {
        lista = qobject_cast<TfrmProdutoManutencao*>(aberta);
        if (!lista)
            return nullptr;
        if (auto* principal = framework::JanelaPrincipal())
            principal->AtivarAba(lista);
        lista->show();
    }
    // AbrirFicha shows its own errors and returns nothing, so a list returned from here does not
    // prove that the form opened.
    lista->AbrirFicha(Codigo, 0);
    return lista;
}

QString TfrmProdutoManutencao::Estado() const {
    return lbStatusMensagem->text();
}

// 0 stands for no selection. Callers test for at least 1 before they use the result as a product
// code.
int TfrmProdutoManutencao::CodigoSelecionado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("PROD_IDPRODUTO")).toInt();
}

// The three states that block commands. The first two end when their tab closes; the third lasts
// until AtualizarClick has read the list successfully.
bool TfrmProdutoManutencao::AcaoLivre() const {
    return !FEditor && !FMixExcel && !FDesativacaoIndeterminada;
}

// Shows the export as a tab of this window, using the same frame as the edit form. FMixExcel
// blocks the other commands until Cancel clears it.
void TfrmProdutoManutencao::AbrirMixExcel() {
    if (!AcaoLivre())
        return;
    auto* mix = new TfrmProdutoMixExcel(this);
    // The tab is not registered anywhere yet, so a failed load only has to delete it.
    if (!mix->Carregar()) {
        delete mix;
        return;
    }
    FMixExcel = mix;
    // Its Save writes the workbook and keeps the tab; Cancel closes it.
    MostrarCadastro(
        mix,
        [this] {
            if (!FMixExcel)
                return;
            try {
                FMixExcel->GerarArquivo();
            } catch (const std::exception& e) {
                // The error is shown in the tab, which stays open with its choices for another
                // attempt.
                FMixExcel->AvisarValidacao(platform::db::ErrorText(e));
            }
        },
        [this] {
            EncerrarCadastro();
            // Cleared before AtualizarAcoes, which would otherwise still find the list blocked.
            FMixExcel = nullptr;
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

// Combines three conditions: the window is free, a row is selected, and the user has the right.
// Cloning uses the include right and the other product commands the edit right; shortcuts and
// export need a free window only. It has to be called after each change to FEditor, FMixExcel,
// FDesativacaoIndeterminada or the selected row.
void TfrmProdutoManutencao::AtualizarAcoes() {
    const bool livre = AcaoLivre();
    const bool linha = CodigoSelecionado() >= 1;
    const auto pode = [this](TAcaoCadastroSimples a) { return PermiteAcaoCadastro(a); };
    const bool editar = pode(TAcaoCadastroSimples::csEditar);
    AtualizarAcoesCadastro(livre, livre && linha, livre);
    menClonarProduto->setEnabled(livre && linha && pode(TAcaoCadastroSimples::csIncluir));
    menSituacaoProduto->setEnabled(livre && linha && editar);
    prod_AtualizaMargem->setEnabled(livre && editar);
    prod_AtualizaPreco->setEnabled(livre && editar);
    for (QAction* a : {prod_Estoque, btnBalancaNutricional, BtnConfigCBenef, btnImagemProduto})
        a->setEnabled(livre && linha && editar);
    // Both write products: the edit right too.
    menProdutosSemValidarGTIN->setEnabled(livre && editar);
    btnTecladoBalanca->setEnabled(livre && editar);
    btnConfigurarAtalhos->setEnabled(livre);
    btnSincronizarTudo->setEnabled(livre && editar);
    btnMixEcel->setEnabled(livre);
}

// Sets the display formats and remembers the positions of the value columns. It runs after each
// load, so positions and formats match the current dataset.
void TfrmProdutoManutencao::AplicarFormatos() {
    const auto formato = [this](const char* campo, const QString& f) {
        const int i = Lista.FieldIndex(QString::fromLatin1(campo));
        if (i >= 0)
            Lista.FieldDefRef(i).displayFormat = f;
        return i;
    };
    formato("PROD_IDPRODUTO", QStringLiteral("000000"));
    // Filled by position, so the order here has to match the members of TCamposValor. A missing
    // column gives -1, which TextoCampoLista never takes for a real one.
    FCamposValor = {formato("PROD_VLRCOMPRA", QStringLiteral(",#0.00")),
                    formato("PROD_VLRUNITARIO", QStringLiteral(",#0.00")),
                    Lista.FieldIndex(QStringLiteral("PROD_UTILIZA3DECIMAIS")),
                    formato("PROD_VLRUNITARIO_MAIS_IMPOSTOS", QStringLiteral(",#0.00")),
                    formato("PROD_VLRALIQUOTA", QStringLiteral(",#0.00 %"))};
    formato("PROD_ULTIMACOMPRA", QStringLiteral("dd/mm/yyyy"));
    formato("PROD_ULTIMAVENDA", QStringLiteral("dd/mm/yyyy"));
}

// Formats the four value columns itself. For other columns it returns a null string, and for a
// null value an empty one that is not null, so the two results can be told apart.
QString TfrmProdutoManutencao::TextoCampoLista(int Posicao, int Campo,
                                               const QVariant& Valor) const {
    const TCamposValor& c = FCamposValor;
    if (Campo < 0 ||
        (Campo != c.Compra && Campo != c.Unitario && Campo != c.ComImpostos && Campo != c.Aliquota))
        return {};
    if (Valor.isNull())
        return QStringLiteral("");
    // Values that are not Currency are parsed from their text; what cannot be parsed shows as
    // zero.
    Currency v;
    if (Valor.userType() == qMetaTypeId<Currency>())
        v = Valor.value<Currency>();
    else
        v = Currency::Parse(Valor.toString()).value_or(Currency());
    // Purchase and sale values take the row's decimals (three when it uses three decimals).
    const bool tres =
        (Campo == c.Compra || Campo == c.Unitario) && c.TresDecimais >= 0 &&
        Lista.ValueAt(Posicao, c.TresDecimais).toString().trimmed() == QLatin1String("S");
    const QString texto = TextoValorProduto(v.RoundHalfAwayFromZero(tres ? 3 : 2), tres);
    return Campo == c.Aliquota ? texto + QStringLiteral(" %") : texto;
}

// Reads the list with the given criteria, by batch when possible and completely when the caller or
// the grid asks for it. Codigo is the row to select afterwards, 0 for the first. Relocalizar means
// the row matters enough to read everything if the first batch lacks it. Exceptions go to the
// caller, with the grid enabled again.
void TfrmProdutoManutencao::CarregarLista(int Codigo, const TCriteriosListaProduto& Criterios,
                                          bool Relocalizar, bool RecorteCompleto) {
    gridDados->setEnabled(false);
    // Counted before reading, so a timer left from an earlier load finds a different number and
    // does nothing, even if this load fails.
    const quint64 carga = ++FCargaLista;
    bool continuar = false;
    try {
        bool completo = RecorteCompleto || GradeExigeRecorteCompleto();
        if (!completo) {
            TMarcoListaProduto marco;
            // Criteria and marker are stored only after the read succeeded, because later batches
            // use the two together.
            const bool mais =
                CarregarPaginaListaProdutos(*FConexao, Lista, Criterios, kLoteListaProdutos, marco);
            FCriteriosLista = Criterios;
            FMarcoLista = marco;
            DefinirSituacaoRecorte(!mais, mais);
            // The wanted product is not in the first batch but more rows exist, so the complete
            // read below replaces the batch. If the batch was already the whole result, reading
            // again could not find it either.
            if (Relocalizar && Codigo > 0 && mais &&
                !Lista.Locate({QStringLiteral("PROD_IDPRODUTO")}, {Codigo}))
                completo = true;
            // Not after a save or an activation (a reload keeping a row): the status bar keeps
            // the outcome instead of the batches' row count.
            continuar = mais && !completo && !Relocalizar;
        }
        if (completo) {
            CarregarListaProdutos(*FConexao, Lista, Criterios);
            FCriteriosLista = Criterios;
            // Nothing follows a complete read, so the marker is emptied and no further batch is
            // announced.
            FMarcoLista = {};
            DefinirSituacaoRecorte(true, false);
        }
    } catch (...) {
        gridDados->setEnabled(true);
        throw;
    }
    gridDados->setEnabled(true);
    AplicarFormatos();
    // The first row is the starting point; the search for Codigo moves on from there when one was
    // given.
    Lista.First();
    if (Codigo > 0)
        Lista.Locate({QStringLiteral("PROD_IDPRODUTO")}, {Codigo});
    // Done once the rows and formats are in place, and before the commands are updated for the
    // resulting selection.
    ReaplicarBusca();
    AtualizarAcoes();
    // The following batches load one per turn of the event loop, so the complete slice is
    // usually there before the grid's filter, grouping or sort asks for it. They start a moment
    // later, once the window has shown the first batch.
    if (continuar)
        QTimer::singleShot(100, this, [this, carga] {
            // Checked when the timer fires, as another load may have started or the slice may have
            // been completed in the meantime. this-> is needed because the parameter
            // RecorteCompleto hides the method of that name. With this as context, the timer is
            // dropped if the window is destroyed.
            if (carga == FCargaLista && !this->RecorteCompleto() && TemMaisRegistros())
                CarregarRestanteEmSegundoPlano();
        });
}

// Appends the next batch after FMarcoLista and moves the marker on, with the criteria of the last
// successful load. The batch size depends on whether the background or the grid asked. The result
// tells whether more rows remain.
bool TfrmProdutoManutencao::CarregarProximoLoteProdutos() {
    const bool mais = CarregarPaginaListaProdutos(
        *FConexao, Lista, FCriteriosLista,
        CarregandoEmSegundoPlano() ? kLoteFundoListaProdutos : kLoteListaProdutos, FMarcoLista);
    AplicarFormatos();
    DefinirSituacaoRecorte(!mais, mais);
    return mais;
}

// Called by the search when its text or filters are applied. It tries to keep the selected
// product, but a missing one does not force a complete read.
void TfrmProdutoManutencao::ConsultarPorFiltros(const QString& Texto, const QStringList& Valores) {
    TCriteriosListaProduto c;
    MontarCriteriosListaProduto(*Busca(), Texto, Valores, c);
    CarregarLista(CodigoSelecionado(), c, false, false);
    // While an activation is unresolved, its message stays in the status line; filtering does not
    // settle that state.
    if (!FDesativacaoIndeterminada)
        ExibirEstado(QString());
}

// Reads the list again after a change, with the search text and filters as they are now, and
// insists on finding Codigo. Errors go to the caller, who knows whether something was already
// saved.
void TfrmProdutoManutencao::Recarregar(int Codigo) {
    TCriteriosListaProduto c;
    MontarCriteriosListaProduto(*Busca(), edBusca->text().trimmed(), Busca()->CopiarValores(), c);
    CarregarLista(Codigo, c, true, false);
}

// The explicit refresh, and the one place that lifts the block left by an activation with unknown
// outcome. It starts again at the first row.
void TfrmProdutoManutencao::AtualizarClick() {
    try {
        TCriteriosListaProduto c;
        MontarCriteriosListaProduto(*Busca(), edBusca->text().trimmed(), Busca()->CopiarValores(),
                                    c);
        CarregarLista(0, c, false, false);
        InvalidarOpcoesFiltros();
        // Reached only if the read succeeded; on an error the commands stay blocked. CarregarLista
        // updated the commands while the flag was still set, so they are updated again after it.
        FDesativacaoIndeterminada = false;
        AtualizarAcoes();
        ExibirEstado(QString());
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

// Opens the edit form: Codigo 0 with no origin is a new product, 0 with an origin is a clone, and
// any other Codigo edits that product. Session, editor and flow stay in local variables until all
// of them are ready, so a failure leaves the window as it was. It returns silently while another
// tab or an unresolved activation blocks it.
void TfrmProdutoManutencao::AbrirFicha(int Codigo, int CodigoOrigem) {
    if (FEditor || FMixExcel || FDesativacaoIndeterminada)
        return;
    auto* editor = new TfrmProdutoCadastroAba(this);
    std::shared_ptr<TSessaoProdutoFireDAC> sessao;
    std::unique_ptr<TFluxoGravacaoProduto> fluxo;
    try {
        sessao = NovaSessao();
        editor->Abrir(*sessao, Codigo, CodigoOrigem);
        fluxo = std::make_unique<TFluxoGravacaoProduto>(sessao, PermissoesCadastro());
        // A refusal by the flow is thrown so that it takes the same cleanup path as a database
        // error.
        if (!fluxo->Iniciar(
                Codigo != 0 ? TAcaoCadastroSimples::csEditar : TAcaoCadastroSimples::csIncluir,
                Codigo))
            throw platform::db::DbError(kAberturaNaoAutorizada);
    } catch (const std::exception& e) {
        // The flow is released before the editor; neither was handed to the window yet, and the
        // local session ends with the method.
        fluxo.reset();
        delete editor;
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    FSessao = std::move(sessao);
    FFluxo = std::move(fluxo);
    // From here on AcaoLivre is false, so the commands are switched off by the update at the end.
    FEditor = editor;
    MostrarCadastro(
        editor, [this] { SalvarFicha(); }, [this] { CancelarFicha(); });
    AtualizarAcoes();
}

// Saves through the flow and acts on one of three outcomes. Rejected leaves the form open for
// correction, confirmed closes it and reloads the list, and indeterminate keeps the form but marks
// it, since the record may or may not have been written.
void TfrmProdutoManutencao::SalvarFicha() {
    if (!FEditor || !FFluxo || !FSessao)
        return;
    int dados = FSessao->Valor(QStringLiteral("PROD_IDPRODUTO")).toInt();
    QString mensagem;
    const TConfirmacaoCadastro r = FFluxo->Salvar(dados, mensagem);
    switch (r) {
        case TConfirmacaoCadastro::ccIndeterminada:
            FEditor->MarcarIndeterminado(mensagem);
            TMensagemControl::ShowAviso(kTituloProdutos, mensagem);
            break;
        case TConfirmacaoCadastro::ccConfirmada: {
            // The save is final at this point, so the version is raised before the reload, which
            // may still fail.
            IncrementarVersaoCadastroProdutos();
            EncerrarCadastro();
            // Cleared before Recarregar, because the list load updates the commands and they
            // depend on FEditor.
            FEditor = nullptr;
            FFluxo.reset();
            FSessao.reset();
            QString texto = mensagem.trimmed();
            try {
                Recarregar(dados);
            } catch (const std::exception& e) {
                // The product is saved even if the list could not be read, so the text says so and
                // adds the reload error.
                texto = texto + QString::fromUtf8(" Gravação confirmada. Atualize a lista. ") +
                        platform::db::ErrorText(e);
            }
            ExibirEstado(texto);
            AtualizarAcoes();
            break;
        }
        case TConfirmacaoCadastro::ccRejeitada:
            FEditor->AvisarValidacao(mensagem);
            break;
    }
}

// Leaves the form without saving. The flow is ended first, while the session still exists; then
// the tab closes and the members are cleared, which frees the list for other commands.
void TfrmProdutoManutencao::CancelarFicha() {
    if (FFluxo) {
        FFluxo->Cancelar();
        FFluxo->EncerrarSemConfirmar();
    }
    EncerrarCadastro();
    FEditor = nullptr;
    FFluxo.reset();
    FSessao.reset();
    AtualizarAcoes();
}

// Activates or deactivates the selected product without opening the form, in a session of its own.
// The caller has to check the right, because deleting and switching the state ask for different
// ones.
void TfrmProdutoManutencao::AlterarAtivo(bool Ativo) {
    if (!AcaoLivre() || !Lista.Active() || Lista.IsEmpty())
        return;
    const int codigo = CodigoSelecionado();
    if (codigo < 1)
        return;
    // Anything but an explicit Yes, closing the box included, leaves the product as it is.
    if (TMensagemControl::ShowCaixa(
            (Ativo ? QStringLiteral("Ativar") : QStringLiteral("Desativar")) +
                QStringLiteral(" o produto selecionado?"),
            kTituloProdutos, framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    TConfirmacaoCadastro r = TConfirmacaoCadastro::ccRejeitada;
    QString mensagem;
    try {
        auto sessao = NovaSessao();
        sessao->Abrir(codigo);
        sessao->DefinirAtivo(Ativo);
        r = sessao->Gravar(mensagem);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    if (r == TConfirmacaoCadastro::ccConfirmada) {
        IncrementarVersaoCadastroProdutos();
        QString texto = mensagem.trimmed();
        try {
            // With the active filter at yes, a product just deactivated no longer belongs to the
            // list, so its row may not be found again.
            Recarregar(codigo);
        } catch (const std::exception& e) {
            texto = texto + QString::fromUtf8(" Situação atualizada. Recarregue a lista. ") +
                    platform::db::ErrorText(e);
        }
        ExibirEstado(texto);
        return;
    }
    // Reached when the change was rejected or its outcome is unknown. Only the latter sets the
    // flag, which blocks further commands until a refresh has read the real state.
    FDesativacaoIndeterminada = r == TConfirmacaoCadastro::ccIndeterminada;
    AtualizarAcoes();
    TMensagemControl::ShowAviso(kTituloProdutos, mensagem);
}

}  // namespace products
