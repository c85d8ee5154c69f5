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

const QDate kSemData(1900, 1, 1);

TfrmProdutoManutencao::TFabricaSessao& FabricaSessao() {
    static TfrmProdutoManutencao::TFabricaSessao fabrica;
    return fabrica;
}

class TControleProdutos : public framework::IControleCadastro {
public:
    explicit TControleProdutos(TfrmProdutoManutencao& Janela) : FJanela(Janela) {}
    void NovoClick() override {
        if (FJanela.PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
            FJanela.AbrirFicha(0, 0);
    }
    void EditarClick() override {
        if (FJanela.PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) &&
            FJanela.CodigoSelecionado() >= 1)
            FJanela.AbrirFicha(FJanela.CodigoSelecionado(), 0);
    }
    void ExcluirClick() override {
        if (FJanela.PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir))
            FJanela.AlterarAtivo(false);
    }
    void AtualizarClick() override { FJanela.AtualizarClick(); }
    void AtualizarAcoes() override { FJanela.AtualizarAcoes(); }
    bool PodeFecharAba() const override { return !FJanela.Editor(); }
    QString OrientacaoFechamento() const override { return framework::kOrientacaoFechamentoPadrao; }

private:
    TfrmProdutoManutencao& FJanela;
};

// The digits laid into the document mask by their count (fourteen stars for any other).
QString MascararDocumento(const QString& documento) {
    QString digitos;
    for (const QChar c : documento)
        if (c.isDigit())
            digitos += c;
    QString mascara = QStringLiteral("**************");
    if (digitos.size() == 11)
        mascara = QStringLiteral("***.***.***-**");
    else if (digitos.size() == 14)
        mascara = QStringLiteral("**.***.***/****-**");
    else if (digitos.size() == 15)
        mascara = QStringLiteral("***.***.***/****-**");
    int n = 0;
    for (QChar& c : mascara)
        if (c == QLatin1Char('*') && n < digitos.size())
            c = digitos.at(n++);
    return mascara;
}

QVector<QPair<int, QString>> Pares(const QVector<TOpcaoBuscaProduto>& opcoes) {
    QVector<QPair<int, QString>> r;
    for (const auto& o : opcoes)
        r.append({o.Codigo, o.Descricao});
    return r;
}

}  // namespace

void TfrmProdutoManutencao::DefinirFabricaSessao(TFabricaSessao Fabrica) {
    FabricaSessao() = std::move(Fabrica);
}

std::shared_ptr<TSessaoProdutoFireDAC> TfrmProdutoManutencao::NovaSessao() const {
    if (FabricaSessao())
        return FabricaSessao()();
    return std::shared_ptr<TSessaoProdutoFireDAC>(CriarSessaoProduto(framework::kDefinicaoConexao));
}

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
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] {
        if (ControleCadastro())
            ControleCadastro()->EditarClick();
    });

    const auto acao = [this](QMenu* menu, const char* nome, const QString& texto) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        if (menu)
            menu->addAction(a);
        return a;
    };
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

    connect(menClonarProduto, &QAction::triggered, this, [this] {
        if (AcaoLivre() && PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir) &&
            CodigoSelecionado() >= 1)
            AbrirFicha(0, CodigoSelecionado());
    });
    connect(menSituacaoProduto, &QAction::triggered, this, [this] {
        if (AcaoLivre() && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) &&
            CodigoSelecionado() >= 1)
            AlterarAtivo(Lista.Value(QStringLiteral("PROD_ATIVO")).toString().trimmed() !=
                         QLatin1String("S"));
    });
    // The batch updates: on OK the list is read again, keeping the row.
    const auto atualizacao = [this](QAction* acao, auto criar) {
        connect(acao, &QAction::triggered, this, [this, criar] {
            if (!AcaoLivre() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
                return;
            const auto dialogo = criar(this);
            if (dialogo->exec() != QDialog::Accepted)
                return;
            try {
                Recarregar(CodigoSelecionado());
            } catch (const std::exception& e) {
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
        if (AcaoLivre())
            framework::ExecutarPrograma(QDir(QCoreApplication::applicationDirPath())
                                            .filePath(QStringLiteral("shortcutcfg")));
    });
    connect(btnSincronizarTudo, &QAction::triggered, this, [this] {
        if (!AcaoLivre() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
            return;
        try {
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

TfrmProdutoManutencao::~TfrmProdutoManutencao() {
    AdotarControleCadastro(nullptr);
    FFluxo.reset();
}

void TfrmProdutoManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                  bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    FConexao = framework::CriarConexaoFireDAC(framework::kDefinicaoConexao);
    ConfigurarExportacao(kTituloProdutos, PodeExportar);
    ConfigurarFiltrosDaLista();
    ConfigurarCarregamentoPorLotes(
        QStringLiteral("PROD_IDPRODUTO"), [this] { return CarregarProximoLoteProdutos(); },
        [this] { CarregarLista(CodigoSelecionado(), FCriteriosLista, true, true); });
    AdotarControleCadastro(std::make_unique<TControleProdutos>(*this));
    ConfigurarComportamentoCadastro([this] { return !FEditor; },
                                    [] { return framework::kOrientacaoFechamentoPadrao; });
    const QDate hoje = QDate::currentDate();
    for (int i = 0; i < 4; ++i) {
        edFim[i]->setDate(hoje);
        edInicio[i]->setDate(hoje.addDays(-29));
    }
    AtualizarClick();
}

void TfrmProdutoManutencao::ConfigurarFiltrosDaLista() {
    using framework::TCampoBusca;
    using framework::TModoBusca;
    using framework::TSituacaoFiltro;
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
        lista = new TfrmProdutoManutencao(dono ? dono : Janela);
        try {
            lista->Abrir(permissoes, podeExportar);
            lista->Exibir();
        } catch (...) {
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
    lista->AbrirFicha(Codigo, 0);
    return lista;
}

QString TfrmProdutoManutencao::Estado() const {
    return lbStatusMensagem->text();
}

int TfrmProdutoManutencao::CodigoSelecionado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("PROD_IDPRODUTO")).toInt();
}

bool TfrmProdutoManutencao::AcaoLivre() const {
    return !FEditor && !FMixExcel && !FDesativacaoIndeterminada;
}

void TfrmProdutoManutencao::AbrirMixExcel() {
    if (!AcaoLivre())
        return;
    auto* mix = new TfrmProdutoMixExcel(this);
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
                FMixExcel->AvisarValidacao(platform::db::ErrorText(e));
            }
        },
        [this] {
            EncerrarCadastro();
            FMixExcel = nullptr;
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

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

void TfrmProdutoManutencao::AplicarFormatos() {
    const auto formato = [this](const char* campo, const QString& f) {
        const int i = Lista.FieldIndex(QString::fromLatin1(campo));
        if (i >= 0)
            Lista.FieldDefRef(i).displayFormat = f;
        return i;
    };
    formato("PROD_IDPRODUTO", QStringLiteral("000000"));
    FCamposValor = {formato("PROD_VLRCOMPRA", QStringLiteral(",#0.00")),
                    formato("PROD_VLRUNITARIO", QStringLiteral(",#0.00")),
                    Lista.FieldIndex(QStringLiteral("PROD_UTILIZA3DECIMAIS")),
                    formato("PROD_VLRUNITARIO_MAIS_IMPOSTOS", QStringLiteral(",#0.00")),
                    formato("PROD_VLRALIQUOTA", QStringLiteral(",#0.00 %"))};
    formato("PROD_ULTIMACOMPRA", QStringLiteral("dd/mm/yyyy"));
    formato("PROD_ULTIMAVENDA", QStringLiteral("dd/mm/yyyy"));
}

QString TfrmProdutoManutencao::TextoCampoLista(int Posicao, int Campo,
                                               const QVariant& Valor) const {
    const TCamposValor& c = FCamposValor;
    if (Campo < 0 ||
        (Campo != c.Compra && Campo != c.Unitario && Campo != c.ComImpostos && Campo != c.Aliquota))
        return {};
    if (Valor.isNull())
        return QStringLiteral("");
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

void TfrmProdutoManutencao::CarregarLista(int Codigo, const TCriteriosListaProduto& Criterios,
                                          bool Relocalizar, bool RecorteCompleto) {
    gridDados->setEnabled(false);
    const quint64 carga = ++FCargaLista;
    bool continuar = false;
    try {
        bool completo = RecorteCompleto || GradeExigeRecorteCompleto();
        if (!completo) {
            TMarcoListaProduto marco;
            const bool mais =
                CarregarPaginaListaProdutos(*FConexao, Lista, Criterios, kLoteListaProdutos, marco);
            FCriteriosLista = Criterios;
            FMarcoLista = marco;
            DefinirSituacaoRecorte(!mais, mais);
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
            FMarcoLista = {};
            DefinirSituacaoRecorte(true, false);
        }
    } catch (...) {
        gridDados->setEnabled(true);
        throw;
    }
    gridDados->setEnabled(true);
    AplicarFormatos();
    Lista.First();
    if (Codigo > 0)
        Lista.Locate({QStringLiteral("PROD_IDPRODUTO")}, {Codigo});
    ReaplicarBusca();
    AtualizarAcoes();
    // The following batches load one per turn of the event loop, so the complete slice is
    // usually there before the grid's filter, grouping or sort asks for it. They start a moment
    // later, once the window has shown the first batch.
    if (continuar)
        QTimer::singleShot(100, this, [this, carga] {
            if (carga == FCargaLista && !this->RecorteCompleto() && TemMaisRegistros())
                CarregarRestanteEmSegundoPlano();
        });
}

bool TfrmProdutoManutencao::CarregarProximoLoteProdutos() {
    const bool mais = CarregarPaginaListaProdutos(
        *FConexao, Lista, FCriteriosLista,
        CarregandoEmSegundoPlano() ? kLoteFundoListaProdutos : kLoteListaProdutos, FMarcoLista);
    AplicarFormatos();
    DefinirSituacaoRecorte(!mais, mais);
    return mais;
}

void TfrmProdutoManutencao::ConsultarPorFiltros(const QString& Texto, const QStringList& Valores) {
    TCriteriosListaProduto c;
    MontarCriteriosListaProduto(*Busca(), Texto, Valores, c);
    CarregarLista(CodigoSelecionado(), c, false, false);
    if (!FDesativacaoIndeterminada)
        ExibirEstado(QString());
}

void TfrmProdutoManutencao::Recarregar(int Codigo) {
    TCriteriosListaProduto c;
    MontarCriteriosListaProduto(*Busca(), edBusca->text().trimmed(), Busca()->CopiarValores(), c);
    CarregarLista(Codigo, c, true, false);
}

void TfrmProdutoManutencao::AtualizarClick() {
    try {
        TCriteriosListaProduto c;
        MontarCriteriosListaProduto(*Busca(), edBusca->text().trimmed(), Busca()->CopiarValores(),
                                    c);
        CarregarLista(0, c, false, false);
        InvalidarOpcoesFiltros();
        FDesativacaoIndeterminada = false;
        AtualizarAcoes();
        ExibirEstado(QString());
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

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
        if (!fluxo->Iniciar(
                Codigo != 0 ? TAcaoCadastroSimples::csEditar : TAcaoCadastroSimples::csIncluir,
                Codigo))
            throw platform::db::DbError(kAberturaNaoAutorizada);
    } catch (const std::exception& e) {
        fluxo.reset();
        delete editor;
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    FSessao = std::move(sessao);
    FFluxo = std::move(fluxo);
    FEditor = editor;
    MostrarCadastro(
        editor, [this] { SalvarFicha(); }, [this] { CancelarFicha(); });
    AtualizarAcoes();
}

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
            IncrementarVersaoCadastroProdutos();
            EncerrarCadastro();
            FEditor = nullptr;
            FFluxo.reset();
            FSessao.reset();
            QString texto = mensagem.trimmed();
            try {
                Recarregar(dados);
            } catch (const std::exception& e) {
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

void TfrmProdutoManutencao::AlterarAtivo(bool Ativo) {
    if (!AcaoLivre() || !Lista.Active() || Lista.IsEmpty())
        return;
    const int codigo = CodigoSelecionado();
    if (codigo < 1)
        return;
    if (TMensagemControl::ShowCaixa(
            (Ativo ? QStringLiteral("Ativar") : QStringLiteral("Desativar")) +
                QStringLiteral(" o produto selecionado?"),
            kTituloProdutos,
            framework::MB_YESNO | framework::MB_ICONQUESTION | framework::MB_DEFBUTTON2) !=
        framework::mrYes)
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
            Recarregar(codigo);
        } catch (const std::exception& e) {
            texto = texto + QString::fromUtf8(" Situação atualizada. Recarregue a lista. ") +
                    platform::db::ErrorText(e);
        }
        ExibirEstado(texto);
        return;
    }
    FDesativacaoIndeterminada = r == TConfirmacaoCadastro::ccIndeterminada;
    AtualizarAcoes();
    TMensagemControl::ShowAviso(kTituloProdutos, mensagem);
}

// ---- history -------------------------------------------------------------------------------

void TfrmProdutoManutencao::MontarHistorico() {
    auto* raiz = qobject_cast<QVBoxLayout*>(layout());
    pgProdutos = new QTabWidget(this);
    pgProdutos->setObjectName(QStringLiteral("pgProdutos"));
    const int posicao = raiz ? raiz->indexOf(gridDados) : -1;
    if (raiz)
        raiz->removeWidget(gridDados);
    auto* lista = new QWidget(pgProdutos);
    auto* vl = new QVBoxLayout(lista);
    vl->setContentsMargins(0, 0, 0, 0);
    gridDados->setParent(lista);
    vl->addWidget(gridDados);
    pgProdutos->addTab(lista, QStringLiteral("&1 Produtos"));
    if (raiz)
        raiz->insertWidget(posicao < 0 ? 0 : posicao, pgProdutos, 1);

    const struct {
        QString titulo;
        QVector<platform::ui::TColunaGrade> colunas;
    } abas[6] = {
        {QStringLiteral("&2 Estoque"),
         {{"EST_DATA", "Data", 90},
          {"TPM_DESCRICAO", "Tipo Movimento", 160},
          {"EST_QUANTIDADE", "Quantidade", 80},
          {"TPM_TIPO", "Tipo", 60},
          {"EST_DTLANCAMENTO", QString::fromUtf8("Lançamento"), 120},
          {"EST_USUARIO", QString::fromUtf8("Responsável"), 100},
          {"EST_TERMINAL", "Terminal", 100},
          {"EST_OBSERVACAO", QString::fromUtf8("Observação"), 200}}},
        {QString::fromUtf8("&3 Últimas Compras"),
         {{"NFE_NUMERO", "Nota de compra", 90},
          {"NFE_FORRAZAOSOCIAL", "Fornecedor", 220},
          {"NFE_FORCNPJCPF", "CPF/CNPJ", 130},
          {"NFE_DTEMISSAO", QString::fromUtf8("Emissão"), 90},
          {"NFEI_QUANTIDADE", "Quantidade", 80},
          {"NFE_VLRPRODUTO", "Valor Produtos", 100},
          {"NFE_VLRNOTAFISCAL", "Valor Nota Fiscal", 100}}},
        {QString::fromUtf8("&4 Últimas Vendas"),
         {{"CUF_ECF", "ECF", 50},
          {"CUF_COOCUPOM", "COO", 70},
          {"CUF_DTEMISSAO", QString::fromUtf8("Emissão"), 90},
          {"CLI_RAZAOSOCIAL", "Nome do Cliente", 220},
          {"CLI_CNPJCPF", "CNPJ/CPF", 130},
          {"CUF_VLRTOTAL", "Total", 90},
          {"CUF_VLRDESCONTO", "Desconto", 90},
          {"CUF_VLRACRESCIMO", QString::fromUtf8("Acréscimo"), 90}}},
        {QString::fromUtf8("&5 Movimentação da Mercadoria"),
         {{"DATA_REFERENCIA", "Data", 90},
          {"OPERACAO_TIPO", "Tipo", 60},
          {"OPERACAO_DESCRICAO", QString::fromUtf8("Descrição"), 200},
          {"QT_ENTRADA", "Quant. Entradas", 90},
          {"QT_SAIDA", QString::fromUtf8("Quant. Saídas"), 90},
          {"QT_SALDOATUAL", "Quant. Estoque", 90},
          {"VL_TOTALENTRADA", "Valor Entradas", 100},
          {"VL_TOTALSAIDA", QString::fromUtf8("Valor Saídas"), 100},
          {"VL_TOTALSALDO", "Valor Saldo", 100}}},
        {QString::fromUtf8("&6 Números de série"),
         {{"NUMERO_SERIE", QString::fromUtf8("Número de Série"), 160},
          {"NFE_NUMERO", "Nota de compra", 100},
          {"NFE_DTEMISSAO", QString::fromUtf8("Emissão"), 90},
          {"NFS_IDNFSAIDA", "Nota de venda", 100},
          {"NFS_SERIE", QString::fromUtf8("Série NF"), 70},
          {"NFS_DTEMISSAO", QString::fromUtf8("Emissão"), 90}}},
        {QStringLiteral("&7 Grade"), {}},
    };
    for (int i = 0; i < 6; ++i) {
        auto* pagina = new QWidget(pgProdutos);
        pagina->setObjectName(QStringLiteral("tsHistorico%1").arg(i + 1));
        auto* v = new QVBoxLayout(pagina);
        if (i < 4) {
            auto* h = new QHBoxLayout;
            lbDescricaoHistorico[i] = new QLabel(pagina);
            edInicio[i] = new QDateEdit(pagina);
            edFim[i] = new QDateEdit(pagina);
            for (QDateEdit* d : {edInicio[i], edFim[i]}) {
                d->setCalendarPopup(true);
                d->setMinimumDate(kSemData);
                d->setSpecialValueText(QStringLiteral(" "));
                d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            }
            btFiltrar[i] = new QPushButton(QStringLiteral("Filtrar"), pagina);
            btFiltrar[i]->setAutoDefault(false);
            h->addWidget(lbDescricaoHistorico[i], 1);
            h->addWidget(new QLabel(QStringLiteral("Período")));
            h->addWidget(edInicio[i]);
            h->addWidget(new QLabel(QString::fromUtf8("até")));
            h->addWidget(edFim[i]);
            h->addWidget(btFiltrar[i]);
            v->addLayout(h);
            connect(btFiltrar[i], &QPushButton::clicked, this,
                    [this, i] { ConsultarHistorico(i + 1); });
        }
        if (i == 0) {
            auto* h = new QHBoxLayout;
            lbEntradas = new QLabel(pagina);
            lbSaidas = new QLabel(pagina);
            lbEstoqueAtual = new QLabel(pagina);
            h->addWidget(new QLabel(QStringLiteral("Entradas :")));
            h->addWidget(lbEntradas);
            h->addWidget(new QLabel(QString::fromUtf8("Saídas :")));
            h->addWidget(lbSaidas);
            h->addWidget(new QLabel(QStringLiteral("Estoque Atual :")));
            h->addWidget(lbEstoqueAtual);
            h->addStretch();
            v->addLayout(h);
        }
        if (i == 3) {
            auto* h = new QHBoxLayout;
            rbMediaCompra =
                new QRadioButton(QString::fromUtf8("Considerar Média do Valor de Compra"), pagina);
            rbMediaVenda =
                new QRadioButton(QString::fromUtf8("Considerar Média do Valor de Venda"), pagina);
            rbMediaCompra->setChecked(true);
            edCustoMedio = new QLineEdit(pagina);
            edVendaMedio = new QLineEdit(pagina);
            edCustoMedio->setReadOnly(true);
            edVendaMedio->setReadOnly(true);
            h->addWidget(rbMediaCompra);
            h->addWidget(rbMediaVenda);
            h->addWidget(new QLabel(QString::fromUtf8("Valor Médio de Compra")));
            h->addWidget(edCustoMedio);
            h->addWidget(new QLabel(QString::fromUtf8("Valor Médio de Venda")));
            h->addWidget(edVendaMedio);
            v->addLayout(h);
        }
        if (i == 5) {
            grdPivoGrade = new QTableWidget(pagina);
            grdPivoGrade->setObjectName(QStringLiteral("grdPivoGrade"));
            grdPivoGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
            v->addWidget(grdPivoGrade);
        } else {
            auto* g = new platform::ui::TGradeDados(Historico[i], pagina);
            g->setObjectName(QStringLiteral("gridHistorico%1").arg(i + 1));
            g->DefinirColunas(abas[i].colunas);
            // The stock movement's posting time to the minute.
            if (i == 0)
                g->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& Valor) {
                    if (Valor.typeId() != QMetaType::QDateTime ||
                        Campo != Historico[0].FieldIndex(QStringLiteral("EST_DTLANCAMENTO")))
                        return QString();
                    return Valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
                });
            v->addWidget(g);
        }
        pgProdutos->addTab(pagina, abas[i].titulo);
    }
    connect(pgProdutos, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba >= 1)
            ConsultarHistorico(aba);
    });
}

void TfrmProdutoManutencao::ConsultarHistorico(int Aba) {
    if (Aba < 1 || Aba > 6)
        return;
    platform::db::MemoryTable& destino = Historico[Aba - 1];
    destino.Close();
    if (Aba == 6)
        grdPivoGrade->clear();
    const auto recarregar = [this, Aba] {
        if (auto* g = pgProdutos->widget(Aba)->findChild<platform::ui::TGradeDados*>())
            g->Recarregar();
    };
    if (!Lista.Active() || Lista.IsEmpty() || CodigoSelecionado() < 1) {
        recarregar();
        return;
    }
    const int codigo = CodigoSelecionado();
    const QString descricao = Lista.Value(QStringLiteral("PROD_DESCRICAO")).toString();
    try {
        if (Aba == 1) {
            QString entradas, saidas;
            const Currency saldo =
                ConsultarEntradasSaidasProduto(*FConexao, codigo, entradas, saidas);
            lbEntradas->setText(entradas);
            lbSaidas->setText(saidas);
            lbEstoqueAtual->setText(TextoValorProduto(saldo, false));
        }
        QDate inicio, fim;
        if (Aba <= 4) {
            lbDescricaoHistorico[Aba - 1]->setText(descricao);
            inicio = edInicio[Aba - 1]->date();
            fim = edFim[Aba - 1]->date();
            if (inicio <= kSemData || fim <= kSemData || inicio > fim) {
                recarregar();
                TMensagemControl::ShowAviso(kTituloProdutos, kPeriodoInvalidoHistorico);
                return;
            }
        }
        const QString tipo =
            Aba == 4 && rbMediaVenda->isChecked() ? QStringLiteral("V") : QStringLiteral("C");
        ConsultarHistoricoProduto(*FConexao, destino, Aba - 1, codigo, tipo, inicio, fim);
        if (Aba == 1 && destino.FieldIndex(QStringLiteral("TPM_TIPO")) >= 0) {
            for (int r = 0; r < destino.RecordCount(); ++r) {
                destino.MoveTo(r);
                const QString t = destino.Value(QStringLiteral("TPM_TIPO")).toString().trimmed();
                destino.SetValue(QStringLiteral("TPM_TIPO"),
                                 t == QLatin1String("E")   ? QStringLiteral("Entrada")
                                 : t == QLatin1String("S") ? QString::fromUtf8("Saída")
                                                           : QStringLiteral("Acerto"));
            }
        }
        const auto mascarar = [&destino](const char* campo) {
            const int f = destino.FieldIndex(QString::fromLatin1(campo));
            if (f < 0)
                return;
            destino.FieldDefRef(f).size = 0;
            for (int r = 0; r < destino.RecordCount(); ++r) {
                destino.MoveTo(r);
                destino.SetValue(
                    QString::fromLatin1(campo),
                    MascararDocumento(destino.Value(QString::fromLatin1(campo)).toString()));
            }
        };
        // Numbers zero-padded and values with two decimals, as each tab shows them.
        const auto formatar = [&destino](std::initializer_list<const char*> campos,
                                         const QString& formato) {
            for (const char* campo : campos) {
                const int f = destino.FieldIndex(QString::fromLatin1(campo));
                if (f >= 0)
                    destino.FieldDefRef(f).displayFormat = formato;
            }
        };
        const QString valores = QStringLiteral(",#0.00");
        if (Aba == 2) {
            mascarar("NFE_FORCNPJCPF");
            formatar({"NFE_NUMERO"}, QStringLiteral("000000"));
            formatar({"NFE_VLRPRODUTO", "NFE_VLRNOTAFISCAL"}, valores);
        }
        if (Aba == 3) {
            mascarar("CLI_CNPJCPF");
            formatar({"CUF_COOCUPOM"}, QStringLiteral("000000"));
            formatar({"CUF_VLRTOTAL", "CUF_VLRDESCONTO", "CUF_VLRACRESCIMO"}, valores);
        }
        if (Aba == 4)
            formatar({"VL_TOTALENTRADA", "VL_TOTALSAIDA", "VL_TOTALSALDO"}, valores);
        if (Aba == 5)
            formatar({"NFE_NUMERO", "NFS_IDNFSAIDA"}, QStringLiteral("000000000"));
        if (Aba == 4) {
            destino.First();
            edCustoMedio->setText(TextoValorProduto(
                destino.Value(QStringLiteral("VL_CUSTO_MEDIO")).value<Currency>(), false));
            edVendaMedio->setText(TextoValorProduto(
                destino.Value(QStringLiteral("VL_VENDA_MEDIO")).value<Currency>(), false));
        }
        if (Aba == 6) {
            const TPivoGradeProduto p = MontarPivoGradeProduto(destino);
            grdPivoGrade->setRowCount(int(p.Cores.size()));
            grdPivoGrade->setColumnCount(int(p.Tamanhos.size()) * 3);
            QStringList titulos;
            for (const QString& t : p.Tamanhos)
                titulos << t + QStringLiteral(" - Entradas") << t + QString::fromUtf8(" - Saídas")
                        << t + QStringLiteral(" - Estoque");
            grdPivoGrade->setHorizontalHeaderLabels(titulos);
            grdPivoGrade->setVerticalHeaderLabels(p.Cores);
            for (int c = 0; c < p.Cores.size(); ++c)
                for (int t = 0; t < p.Tamanhos.size(); ++t) {
                    const auto linha = p.Valores.value(p.Cores[c]);
                    if (!linha.contains(p.Tamanhos[t]))
                        continue;
                    const auto v = linha.value(p.Tamanhos[t]);
                    for (int k = 0; k < 3; ++k)
                        grdPivoGrade->setItem(c, t * 3 + k,
                                              new QTableWidgetItem(QString::number(v[k], 'f', 0)));
                }
        }
        destino.First();
    } catch (const std::exception& e) {
        destino.Close();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    recarregar();
}

TPivoGradeProduto MontarPivoGradeProduto(const platform::db::MemoryTable& Grade) {
    TPivoGradeProduto p;
    const int fCor = Grade.FieldIndex(QStringLiteral("COR"));
    const int fTamanho = Grade.FieldIndex(QStringLiteral("TAMANHO"));
    const int f[3] = {Grade.FieldIndex(QStringLiteral("QT_ENTRADAS")),
                      Grade.FieldIndex(QStringLiteral("QT_SAIDAS")),
                      Grade.FieldIndex(QStringLiteral("QT_ESTOQUE"))};
    if (fCor < 0 || fTamanho < 0 || !Grade.Active())
        return p;
    const auto numero = [](const QVariant& v) {
        if (v.userType() == qMetaTypeId<Currency>())
            return v.value<Currency>().ToDouble();
        return v.toDouble();
    };
    for (int r = 0; r < Grade.RecordCount(); ++r) {
        const QString cor = Grade.ValueAt(r, fCor).toString().trimmed();
        const QString tamanho = Grade.ValueAt(r, fTamanho).toString().trimmed();
        if (!p.Cores.contains(cor))
            p.Cores << cor;
        if (!p.Tamanhos.contains(tamanho))
            p.Tamanhos << tamanho;
        auto& celula = p.Valores[cor][tamanho];
        for (int k = 0; k < 3; ++k)
            celula[k] += f[k] < 0 ? 0.0 : numero(Grade.ValueAt(r, f[k]));
    }
    return p;
}

}  // namespace products
