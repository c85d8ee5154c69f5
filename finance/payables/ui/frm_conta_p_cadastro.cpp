/*
 * Builds the tab that edits one payable title and runs the flows around it for the list window
 * that hosts it. A new or stored title goes through Mostrar, which starts a write flow, loads the
 * tab's draft and connects the save and cancel buttons. Salvar reads the draft back, validates it,
 * asks about a repeated document number and lets the flow write it. The tab and its flow live
 * together from Mostrar until Fechar, while deletion uses a flow of its own without a tab.
 * Process-wide functions can replace the user's defaults and the repository.
 */
#include "finance/payables/ui/frm_conta_p_cadastro.h"

#include "finance/payables/store/titulos_pagar.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "finance/receivables/ui/vinculo_rascunho.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "registrations/registries/ui/editores_registro.h"
#include "registrations/suppliers/ui/frm_fornecedor_busca.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;
using registrations::TEditorMoeda;
using registrations::TLookupCodigo;

namespace {

// The static lives inside the function, so it exists from the first call on. Returning a reference
// lets DefinirPadroes assign it and Novo test it. While empty, the session user's financial
// parameters apply.
std::function<framework::TConfiguracaoInicialTitulo()>& PadroesUsuario() {
    static std::function<framework::TConfiguracaoInicialTitulo()> f;
    return f;
}

std::function<int()>& NaturezaUsuario() {
    static std::function<int()> f;
    return f;
}

// One factory shared by every controller in the process. While it is empty, NovoRepositorio uses
// the standard repository.
std::function<std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>>()>&
CriacaoRepositorio() {
    static std::function<std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>>()>
        f;
    return f;
}

// The first pair of parentheses fetches the stored factory and the second calls it. The default
// reads the session user's name at this moment, so a session must already exist.
std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>> NovoRepositorio() {
    return CriacaoRepositorio()
               ? CriacaoRepositorio()()
               : CriarRepositorioTitulosPagar(framework::UsuarioSessao().NomeCompleto());
}

const QString kTituloNumeroDocumento = QString::fromUtf8("Número do documento");

}  // namespace

TfrmContaPCadastro::TfrmContaPCadastro(QWidget* parent)
    : TfrmTituloCadastroAba(parent, {QStringLiteral("PAG_"), QStringLiteral("Banco pagamento"),
                                     QStringLiteral("fornecedores"), false}) {
    setObjectName(QStringLiteral("frmContaPCadastro"));
    QFormLayout* l = MontarLancamento();
    QWidget* lancamento = l->parentWidget();
    SeletorFornecedor = new registrations::TfraSeletorFornecedor(lancamento);
    PAG_IDNATLANCAMENTO = new TLookupCodigo(lancamento);
    PAG_IDTIPODOCUMENTO = new TLookupCodigo(lancamento);
    PAG_HISTORICO = new QLineEdit(lancamento);
    PAG_HISTORICO->setMaxLength(50);
    PAG_NUMDOCUMENTO = new QLineEdit(lancamento);
    PAG_NUMDOCUMENTO->setMaxLength(kLimiteDocumentoTituloPagar);
    PAG_VALOR = new TEditorMoeda(lancamento);
    PAG_DTEMISSAO = new platform::ui::TEditorData(lancamento);
    PAG_DTVENCIMENTO = new platform::ui::TEditorData(lancamento);
    // Labels and editors are paired by position, fifteen of each. A line added to one list needs
    // its partner at the same place in the other.
    AdicionarLinhas(
        l,
        {"Fornecedor *", "Natureza do lançamento *", "Tipo de documento *",
         "Histórico do lançamento *", "Número do Documento *", "Valor do título*", "Emissão *",
         "Vencimento *", "Valor dos Juros", "Valor dos Descontos", "Valor Total", "Cadastro",
         "Quitação", "Pagamento", "Parcelamento"},
        {SeletorFornecedor, PAG_IDNATLANCAMENTO, PAG_IDTIPODOCUMENTO, PAG_HISTORICO,
         PAG_NUMDOCUMENTO, PAG_VALOR, PAG_DTEMISSAO, PAG_DTVENCIMENTO, calc_VlrJuros,
         calc_VlrDescontos, calc_VlrTotal, lbCadastro, lbQuitacao, lbPagamento, lbParcelamento});
    // These members are still null here and nothing else in the constructor assigns them. This
    // call provides their editors.
    MontarCobranca(PAG_VLRJURO, PAG_VLRDESCONTO, PAG_DTVENCDESCONTO, PAG_TPJURO, PAG_TPTAXAJURO,
                   PAG_TPDESCONTO, PAG_IDBANCOEMISSAO, PAG_IDBANCOPAGTO);

    // The supplier is not in this list because Abrir ties its selector to the draft separately.
    VincularLancamento({PAG_NUMDOCUMENTO, PAG_VALOR, PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_HISTORICO,
                        PAG_IDNATLANCAMENTO, PAG_IDTIPODOCUMENTO});
}

// Loads the tab in a fixed order: draft, lookup lists, supplier selector, then heading and state.
// The later steps show what the draft already holds.
void TfrmContaPCadastro::Abrir(const TTituloPagar& d) {
    // The loading flag covers the whole method and gets its former value back even when a step
    // throws.
    const QScopedValueRollback<bool> carregando(FCarregando, true);
    // The draft holds the title; the editors and the supplier's selector write into it.
    PreencherRascunhoTituloPagar(Rascunho, d);
    CarregarTodasListas();
    SeletorFornecedor->ConfigurarFornecedor(&Rascunho, QStringLiteral("PAG_IDFORNECEDOR"));
    SeletorFornecedor->AtualizarExibicao();
    ConcluirAbertura({QString::fromUtf8("Lançamento de Conta a Pagar"), d.Codigo, d.Situacao,
                      d.Parcela, d.Parcelas, d.Cadastro, d.Quitacao, d.Pagamento,
                      d.BancoPagamento});
}

TTituloPagar TfrmContaPCadastro::LerRascunho() const {
    return LerTituloPagar(Rascunho);
}

void TfrmContaPCadastro::CalcularCampos(platform::db::MemoryTable& Tabela) {
    CalcularCamposTituloPagar(Tabela);
}

void TfrmContaPCadastro::CarregarListas(platform::db::MemoryTable* ListaDocumentos) {
    CarregarListasTituloPagar(nullptr, Naturezas, ListaDocumentos, &Bancos, true);
}

void TfrmContaPCadastro::AtualizarSeletor() {
    SeletorFornecedor->AtualizarLista();
}

// ---- The flows ----

void TControleTituloPagar::DefinirRepositorio(
    std::function<std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>>()> Criar) {
    // Takes effect with the next flow, since one already started keeps its repository. An empty
    // function brings the default back.
    CriacaoRepositorio() = std::move(Criar);
}

void TControleTituloPagar::DefinirPadroes(
    std::function<framework::TConfiguracaoInicialTitulo()> Padroes, std::function<int()> Natureza) {
    PadroesUsuario() = std::move(Padroes);
    NaturezaUsuario() = std::move(Natureza);
}

// The list window is held by reference and must outlive the controller. The permissions are
// copied, so later changes made by the caller do not reach it.
TControleTituloPagar::TControleTituloPagar(framework::TfrmBasicaManutencao& Lista,
                                           framework::TPermissoesCadastroSimples Permissoes,
                                           std::function<void(qint64)> Recarregar)
    : FLista(Lista), FPermissoes(Permissoes), FRecarregar(std::move(Recarregar)) {}

TControleTituloPagar::~TControleTituloPagar() = default;

void TControleTituloPagar::Mostrar(const TTituloPagar& Titulo, TAcaoCadastroSimples Acao) {
    // The flow comes before the tab: if it refuses the action, it is discarded and no widget has
    // been created.
    FFluxo = std::make_unique<TGravacaoTituloPagar>(NovoRepositorio(), FPermissoes);
    if (!FFluxo->Iniciar(Acao, Titulo)) {
        FFluxo.reset();
        return;
    }
    // Kept so that Salvar can tell whether the document number or the supplier was changed.
    FOriginal = Titulo;
    FConsultar = false;
    auto* aba = new TfrmContaPCadastro(&FLista);
    try {
        aba->Abrir(Titulo);
    } catch (...) {
        // The tab already has the list window as parent. Without this delete, a half-loaded tab
        // would stay there until the window is destroyed.
        delete aba;
        FFluxo.reset();
        throw;
    }
    FAba = aba;
    FLista.MostrarCadastro(
        aba, [this] { Salvar(); }, [this] { Cancelar(); });
    // Set after the tab is shown. A title in any situation other than "A" can be looked at but not
    // confirmed.
    aba->btConfirma->setEnabled(Titulo.Situacao == QLatin1String("A"));
}

// Does nothing while a tab is open or without permission to include. The other defaults and the
// nature are replaced independently, so one may come from a custom function and the other from the
// user's parameters.
void TControleTituloPagar::Novo() {
    if (FAba || !FPermissoes.Contem(TAcaoCadastroSimples::csIncluir))
        return;
    const framework::TParametroFinanceiro& p = framework::UsuarioSessao().ParamFinanceiro();
    const framework::TConfiguracaoInicialTitulo padroes =
        PadroesUsuario()
            ? PadroesUsuario()()
            : framework::TConfiguracaoInicialTitulo::Criar(p.JuroTipo, p.JuroTipoTaxa, p.DescTipo,
                                                           p.Historico, p.JuroValor, p.DescValor);
    const int natureza = NaturezaUsuario() ? NaturezaUsuario()() : p.Natureza;
    Mostrar(NovoTituloPagar(natureza, padroes, QDateTime::currentDateTime()),
            TAcaoCadastroSimples::csIncluir);
}

// Only a multiple selection is explained to the user. An open tab or a code of zero or less ends
// the call silently.
void TControleTituloPagar::Editar(int Selecionados, qint64 Codigo) {
    if (FAba)
        return;
    if (Selecionados > 1) {
        TMensagemControl::ShowAviso(QStringLiteral("Editar"),
                                    QString::fromUtf8("Selecione apenas um título."));
        return;
    }
    if (Codigo <= 0)
        return;
    Mostrar(AbrirTituloPagar(Codigo), TAcaoCadastroSimples::csEditar);
}

// FAba is cleared before the window closes the tab, so Aba() already returns null during that
// step.
void TControleTituloPagar::Fechar() {
    FAba = nullptr;
    FFluxo.reset();
    FLista.EncerrarCadastro();
}

void TControleTituloPagar::Salvar() {
    if (!FAba || !FFluxo)
        return;
    // The button now reads "Consultar". This branch must come before the pending check, which
    // would otherwise return and leave the tab open.
    if (FConsultar) {
        // After a lost confirmation: back to the list on the title, the flow ended unconfirmed.
        const qint64 codigo = FOriginal.Codigo;
        FFluxo->EncerrarSemConfirmar();
        Fechar();
        FRecarregar(codigo);
        return;
    }
    if (FFluxo->Pendente())
        return;
    TTituloPagar dados = FAba->LerRascunho();
    const QString m = ValidarTituloPagar(dados);
    if (!m.isEmpty()) {
        FAba->AvisarValidacao(m);
        return;
    }
    // Surrounding spaces do not count as a change: "NF 10 " against "NF 10" with the same supplier
    // skips the query and the question.
    if ((dados.Documento.trimmed() != FOriginal.Documento.trimmed() ||
         dados.Fornecedor != FOriginal.Fornecedor) &&
        DocumentoTituloPagarExiste(dados.Fornecedor, dados.Documento.trimmed(), dados.Codigo)) {
        // The second button is the default, and anything but an explicit yes returns with the tab
        // and the typed data intact.
        if (TMensagemControl::ShowConfirmacaoComTitulo(
                kTituloNumeroDocumento,
                QString::fromUtf8(
                    "O documento já está cadastrado para este fornecedor. Deseja continuar?"),
                framework::MB_DEFBUTTON2) != framework::mrYes)
            return;
    }
    QString mensagem;
    // The code is read from dados after the save, so the list is placed on a new title by the code
    // it has just received.
    switch (FFluxo->Salvar(dados, mensagem)) {
        case TConfirmacaoCadastro::ccConfirmada:
            Fechar();
            FRecarregar(dados.Codigo);
            break;
        case TConfirmacaoCadastro::ccIndeterminada:
            // The write may or may not have reached the database. The fields are locked and the
            // flow is kept, so the next click consults the list instead of writing a second time.
            FConsultar = true;
            FAba->pnCorpo->setEnabled(false);
            FAba->btConfirma->setEnabled(true);
            FAba->btConfirma->setText(QStringLiteral("Consultar"));
            FAba->ExibirMensagem(mensagem);
            break;
        case TConfirmacaoCadastro::ccRejeitada:
            // The tab and its flow stay, so the user can correct the data and save again.
            FAba->AvisarValidacao(mensagem);
            break;
    }
}

// A pending flow blocks cancelling, because the outcome of its write is unknown. Otherwise the
// flow is cancelled before Fechar destroys it.
void TControleTituloPagar::Cancelar() {
    if (!FAba || (FFluxo && FFluxo->Pendente()))
        return;
    if (FFluxo)
        FFluxo->Cancelar();
    Fechar();
}

// Refuses silently unless exactly this holds: no tab open, a positive code, situation "A", at most
// one row selected and permission to delete.
void TControleTituloPagar::Excluir(int Selecionados, qint64 Codigo, const QString& Situacao) {
    if (FAba || Codigo <= 0 || Situacao != QLatin1String("A") || Selecionados > 1 ||
        !FPermissoes.Contem(TAcaoCadastroSimples::csExcluir))
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Excluir"),
            QString::fromUtf8("Confirma a exclusão do título selecionado?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    // The title is read from the database only after the user agreed, and the local flow leaves
    // FFluxo untouched.
    const TTituloPagar titulo = AbrirTituloPagar(Codigo);
    TGravacaoTituloPagar fluxo(NovoRepositorio(), FPermissoes);
    if (!fluxo.Iniciar(TAcaoCadastroSimples::csExcluir, titulo))
        return;
    TTituloPagar copia = titulo;
    QString mensagem;
    switch (fluxo.Salvar(copia, mensagem)) {
        case TConfirmacaoCadastro::ccConfirmada:
            // The row is gone, so zero asks the list to stay where it was.
            FRecarregar(0);
            break;
        case TConfirmacaoCadastro::ccIndeterminada:
            TMensagemControl::ShowErro(mensagem);
            // The outcome is unknown, so the list is reloaded on the title to show whether it
            // still exists.
            FRecarregar(Codigo);
            fluxo.EncerrarSemConfirmar();
            break;
        case TConfirmacaoCadastro::ccRejeitada:
            TMensagemControl::ShowErro(mensagem);
            break;
    }
}

}  // namespace finance
