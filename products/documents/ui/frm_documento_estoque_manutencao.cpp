/*
 * Runs the list window of a stock document from a TDocumento description: columns, key, formats
 * and the Listar function that fills the table. Abrir creates the connection and sets up search
 * and period before the first read; after that, reloads, focus changes and tab changes end in
 * AtualizarAcoes, which derives the state of the commands. FCadastro is the shared switch: while
 * it points to a tab, new, edit, delete and print are refused. A save runs from Salvar through
 * FGravar to ConcluirFicha, or to PerderGravacao when the commit's outcome is unknown.
 */
#include "products/documents/ui/frm_documento_estoque_manutencao.h"

#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/grade_dados.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

namespace products {

using framework::TAcaoCadastroSimples;
using framework::TCampoBusca;
using framework::TMensagemControl;
using framework::TModoBusca;

// Any answer other than mrYes counts as a refusal.
bool ConfirmarDocumento(const QString& Mensagem, const QString& Titulo) {
    return TMensagemControl::ShowCaixa(Mensagem, Titulo, framework::MB_PERGUNTA_NAO_PADRAO) ==
           framework::mrYes;
}

TfrmDocumentoEstoqueManutencao::TDocumento TfrmDocumentoEstoqueManutencao::DocumentoProducao(
    const QString& Titulo, const QString& Nome, const platform::ui::TColunaGrade& Codigo,
    int LarguraProduto, const platform::ui::TColunaGrade& Quantidade,
    const QString& FormatoQuantidade, const QString& RotuloFabricacao,
    void (*Listar)(platform::db::Connection&, platform::db::MemoryTable&)) {
    TDocumento d;
    d.Titulo = Titulo;
    d.Artigo = QStringLiteral("a");
    d.Nome = Nome;
    d.Colunas = {Codigo,
                 {QStringLiteral("PROD_DESCRICAO"), QStringLiteral("Produto"), LarguraProduto},
                 Quantidade,
                 {QStringLiteral("DT_CADASTRO"), QStringLiteral("Cadastro"), 100},
                 {QStringLiteral("DT_FECHAMENTO"), QStringLiteral("Fechamento"), 100},
                 {QStringLiteral("DT_FABRICACAO"), RotuloFabricacao, 100}};
    // Key and value names come from the same column objects shown in the grid, so the column
    // displayed and the one searched, located or formatted cannot differ.
    d.ColunaCodigo = Codigo.Campo;
    d.ColunaValor = Quantidade.Campo;
    d.FormatoValor = FormatoQuantidade;
    d.ColunaDescricao = QStringLiteral("PROD_DESCRICAO");
    d.ColunaSituacao = QStringLiteral("SITUACAO");
    d.Situacoes = {{QStringLiteral("Aberta"), QStringLiteral("Aberta")},
                   {QStringLiteral("Fechada"), QStringLiteral("Fechada")}};
    d.RotuloFabricacao = RotuloFabricacao;
    d.Listar = Listar;
    return d;
}

TfrmDocumentoEstoqueManutencao::TfrmDocumentoEstoqueManutencao(QWidget* parent,
                                                               TDocumento Documento)
    : framework::TfrmBasicaManutencao(parent), FDocumento(std::move(Documento)) {
    setWindowTitle(FDocumento.Titulo);
    gridDados->DefinirColunas(FDocumento.Colunas);
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] { EditarClick(); });
}

TfrmDocumentoEstoqueManutencao::~TfrmDocumentoEstoqueManutencao() {
    // Replaces the control that Abrir built on *this with none while this class's members still
    // exist; the base destructor runs only after they are gone.
    AdotarControleCadastro(nullptr);
}

void TfrmDocumentoEstoqueManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                           bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    FPodeExportar = PodeExportar;
    // Needed before Recarregar below, which dereferences FConexao without a test.
    FConexao = framework::CriarConexaoFireDAC(framework::kDefinicaoConexao);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmDocumentoEstoqueManutencao>>(*this));
    ConfigurarExportacao(FDocumento.Titulo, PodeExportar);
    // A filled RotuloFabricacao is what marks the production kind; it adds the product code search
    // here and the period filter further down.
    const bool producao = !FDocumento.RotuloFabricacao.isEmpty();
    QVector<TCampoBusca> campos{
        TCampoBusca::Criar(FDocumento.ColunaCodigo, QString::fromUtf8("Código"),
                           TModoBusca::bmInteiroExato, QString(), true),
        TCampoBusca::Criar(FDocumento.ColunaDescricao, QString::fromUtf8("Descrição"),
                           TModoBusca::bmContem, QString(), true),
        TCampoBusca::Escolha(FDocumento.ColunaSituacao, QString::fromUtf8("Situação"),
                             FDocumento.Situacoes, QString(), false)};
    if (producao)
        campos.append(TCampoBusca::Criar(QStringLiteral("ID_PRODUTO"),
                                         QString::fromUtf8("Código do produto"),
                                         TModoBusca::bmInteiroExato, QString(), false));
    ConfigurarBusca(QString::fromUtf8("Buscar por código, descrição ou situação"), campos, true,
                    true, {});
    if (producao) {
        cbCampoPeriodo->clear();
        cbCampoPeriodo->addItems({QStringLiteral("Todas as datas"), QStringLiteral("Cadastro"),
                                  QStringLiteral("Fechamento"), FDocumento.RotuloFabricacao});
        const QDate hoje = QDate::currentDate();
        // The field list pairs by position with the captions just added, the empty name standing
        // for "Todas as datas", so both must change together. The starting range covers 30 days
        // counting both ends: on 30 June it runs from 1 June to 30 June.
        ConfigurarPeriodo(edPeriodoInicio, edPeriodoFim, hoje.addDays(-29), hoje, cbCampoPeriodo,
                          {QString(), QStringLiteral("DT_CADASTRO"),
                           QStringLiteral("DT_FECHAMENTO"), QStringLiteral("DT_FABRICACAO")},
                          1, {});
    }
    // A failed first read leaves the window open with the error shown as its state, and
    // AtualizarClick can then try again.
    try {
        Recarregar(0);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

int TfrmDocumentoEstoqueManutencao::CodigoSelecionado() const {
    // Without a current row the result is 0, which callers read as "no document", since they test
    // for a number of at least 1.
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(FDocumento.ColunaCodigo).toInt();
}

bool TfrmDocumentoEstoqueManutencao::DocumentoAberto() const {
    // The row is tested first, so DT_FECHAMENTO is read only when there is a document in focus.
    return CodigoSelecionado() >= 1 && Lista.Value(QStringLiteral("DT_FECHAMENTO")).isNull();
}

void TfrmDocumentoEstoqueManutencao::Recarregar(int Posicionar) {
    // The target is taken before Listar refills the table, because the current row is lost with
    // it. With document 42 in focus, Recarregar(0) looks for 42 again; after saving document 57,
    // Recarregar(57) looks for 57.
    const int alvo = Posicionar > 0 ? Posicionar : CodigoSelecionado();
    FDocumento.Listar(*FConexao, Lista);
    const int valor = Lista.FieldIndex(FDocumento.ColunaValor);
    if (valor >= 0)
        Lista.FieldDefRef(valor).displayFormat = FDocumento.FormatoValor;
    // The search goes back on before the key is sought, so positioning is the last thing done to
    // the list. A document that Locate does not find raises no error.
    ReaplicarBusca();
    if (alvo > 0)
        Lista.Locate({FDocumento.ColunaCodigo}, {alvo});
    gridDados->Recarregar();
    AtualizarAcoes();
}

void TfrmDocumentoEstoqueManutencao::AtualizarAcoes() {
    TEstadoComandos e;
    e.Lista = !FCadastro;
    e.Linha = CodigoSelecionado() >= 1;
    e.Aberta = DocumentoAberto();
    e.Incluir = PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir);
    e.Editar = PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar);
    e.Imprimir = e.Lista && e.Linha && FPodeExportar;
    // Editing follows the virtual PodeEditarDocumento, which a window may redefine, while deletion
    // follows DocumentoAberto; both also need the list free of a tab.
    AtualizarAcoesCadastro(e.Lista, e.Lista && PodeEditarDocumento(), e.Lista && e.Aberta);
    if (FImpressao)
        FImpressao->setEnabled(e.Imprimir);
    AtualizarComandos(e);
}

void TfrmDocumentoEstoqueManutencao::AtualizarClick() {
    try {
        Recarregar(0);
        // A successful read clears the error text an earlier failure may have left.
        ExibirEstado(QString());
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

void TfrmDocumentoEstoqueManutencao::NovoClick() {
    if (!FCadastro && PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        AbrirCadastro(0);
}

// The grid's double click arrives here directly, without passing through a command, so tab,
// situation and right are tested again instead of relying on a disabled button.
void TfrmDocumentoEstoqueManutencao::EditarClick() {
    if (!FCadastro && PodeEditarDocumento() && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
        AbrirCadastro(CodigoSelecionado());
}

void TfrmDocumentoEstoqueManutencao::ExcluirClick() {
    if (FCadastro || !DocumentoAberto() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir))
        return;
    // The number is read once, so the document named in the question is the one deleted even if
    // the focus moves meanwhile.
    const int codigo = CodigoSelecionado();
    if (!ConfirmarDocumento(QStringLiteral("Excluir %1 %2 %3?")
                                .arg(FDocumento.Artigo, FDocumento.Nome, QString::number(codigo)),
                            QString::fromUtf8("Exclusão de %1").arg(FDocumento.Nome)))
        return;
    ExcluirDocumento(codigo);
}

QAction* TfrmDocumentoEstoqueManutencao::CriarComando(QMenu* Menu, const char* Nome,
                                                      const QString& Texto) {
    auto* a = new QAction(Texto, this);
    a->setObjectName(QLatin1String(Nome));
    // Commands start disabled; apart from the print command, which AtualizarAcoes handles itself,
    // the window's own AtualizarComandos has to enable them.
    a->setEnabled(false);
    Menu->addAction(a);
    return a;
}

QAction* TfrmDocumentoEstoqueManutencao::CriarComandoBarra(const char* Nome, const QString& Texto,
                                                           const QString& Dica,
                                                           const QString& Status) {
    QAction* a = CriarComando(men_Manutencao, Nome, Texto);
    a->setToolTip(Dica);
    a->setStatusTip(Status);
    // Each command goes immediately before "Atualizar", so they appear in order of creation: A,
    // then B, gives A, B, Atualizar.
    BarraFerramenta->insertAction(cad_Atualizar, a);
    return a;
}

QAction* TfrmDocumentoEstoqueManutencao::CriarComandoImpressao(
    const char* Nome, const QString& Texto, const QString& Dica, const QString& Status,
    std::function<void(int Codigo)> Exibir) {
    // One print command is kept per window; a second call would take its place, and AtualizarAcoes
    // would stop updating the first.
    FImpressao = CriarComandoBarra(Nome, Texto, Dica, Status);
    FExibirImpressao = std::move(Exibir);
    Ligar(FImpressao, [this] { ImprimirClick(); });
    return FImpressao;
}

void TfrmDocumentoEstoqueManutencao::ImprimirClick() {
    // The enabled state already sums up row, tab and export right as of the last AtualizarAcoes.
    if (!FImpressao || !FImpressao->isEnabled())
        return;
    FExibirImpressao(CodigoSelecionado());
}

void TfrmDocumentoEstoqueManutencao::Ligar(QAction* Acao, std::function<void()> Executar) {
    // Errors are turned into a message inside the slot, because Qt does not support exceptions
    // passing through its signal delivery.
    connect(Acao, &QAction::triggered, this, [Executar = std::move(Executar)] {
        try {
            Executar();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
}

void TfrmDocumentoEstoqueManutencao::ExibirFicha(framework::TfrmBasicaCadastroAba* Aba,
                                                 std::function<void()> Gravar) {
    // Each tab starts with a clean state; otherwise a lost commit in an earlier tab would make
    // Salvar refuse this one.
    FGravacaoIndeterminada = false;
    FCadastro = Aba;
    FGravar = std::move(Gravar);
    MostrarCadastro(
        Aba, [this] { Salvar(); },
        [this] {
            // FCadastro is cleared first, so PodeFechar and AtualizarAcoes already see the list
            // without a tab.
            FCadastro = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

void TfrmDocumentoEstoqueManutencao::Salvar() {
    // After a lost commit the save is refused here too, not just through the disabled button: the
    // first write may have reached the database, and repeating it could record the document twice.
    if (!FCadastro || FGravacaoIndeterminada || !FGravar)
        return;
    FGravar();
}

void TfrmDocumentoEstoqueManutencao::PerderGravacao(const QString& Mensagem) {
    // FCadastro stays set, so the tab remains with what was typed and the list commands stay off
    // until it is closed.
    FGravacaoIndeterminada = true;
    FCadastro->btConfirma->setEnabled(false);
    TMensagemControl::ShowErro(Mensagem);
}

void TfrmDocumentoEstoqueManutencao::ConcluirFicha(int Codigo) {
    FCadastro = nullptr;
    EncerrarCadastro();
    // Recarregar ends in AtualizarAcoes, so the commands come back without a separate call.
    Recarregar(Codigo);
}

}  // namespace products
