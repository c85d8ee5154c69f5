/*
 * Edits one receivable title through a one-row draft. Abrir fills the draft and binds the
 * customer's selector, the editors write into it, and LerRascunho turns it back into a title. On
 * its own, the tab needs AbrirEdicao before SalvarEdicao, because the title kept there is the
 * original that validation and the save flow compare with or start from. Two process-wide hooks,
 * the customers' list and the supervisor's confirmation, take the place of the defaults when set.
 */
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"

#include "finance/receivables/store/linha_titulo_receber.h"
#include "finance/receivables/store/titulos_receber.h"
#include "finance/receivables/ui/vinculo_rascunho.h"
#include "framework/common/core/campos_obrigatorios.h"
#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/store/consulta_clientes.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace finance {

using framework::TMensagemControl;
using registrations::TEditorMoeda;
using registrations::TLookupCodigo;

namespace {

TCarregarListaClientes& ListaClientes() {
    // A local static is built on the first call, so the hook can be set before any tab exists.
    static TCarregarListaClientes f;
    return f;
}

// While this is empty, ValidarParaSalvar falls back to the login's dialog.
std::function<bool()>& ConfirmacaoSupervisor() {
    static std::function<bool()> f;
    return f;
}

}  // namespace

void DefinirListaClientesTitulos(TCarregarListaClientes Carregar) {
    ListaClientes() = std::move(Carregar);
}

// The loader captures nothing, so it does not depend on the tab's lifetime. It passes false to get
// inactive customers too, so that the title of such a customer can still find its row.
std::function<void(platform::db::MemoryTable&)> TfrmContaRCadastroAba::CarregamentoClientes()
    const {
    return [](platform::db::MemoryTable& Destino) { CarregarListaClientesTitulos(Destino, false); };
}

void CarregarListaClientesTitulos(platform::db::MemoryTable& Destino, bool SomenteAtivos) {
    if (ListaClientes()) {
        ListaClientes()(Destino, SomenteAtivos);
        return;
    }
    // The fallback uses a connection of its own, opened for this one load and closed after it.
    auto conexao = framework::CriarConexaoFireDAC();
    registrations::CarregarConsultaClientes(*conexao, Destino, 0, QString());
    conexao->Close();
}

void TfrmContaRCadastroAba::DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar) {
    ConfirmacaoSupervisor() = std::move(Confirmar);
}

// Builds the tab in a fixed order: the entry form first, because its widget becomes the parent
// that owns the editors, then the rows, the billing part, and the binding to the draft last, when
// the editors exist.
TfrmContaRCadastroAba::TfrmContaRCadastroAba(QWidget* parent)
    : TfrmTituloCadastroAba(parent, {QStringLiteral("REC_"), QStringLiteral("Banco pagamento *"),
                                     QStringLiteral("clientes"), true}) {
    setObjectName(QStringLiteral("frmContaRCadastroAba"));
    QFormLayout* l = MontarLancamento();
    QWidget* lancamento = l->parentWidget();
    SeletorCliente = new registrations::TfraSeletorCliente(lancamento);
    SeletorCliente->setObjectName(QStringLiteral("SeletorCliente"));
    REC_NUMDOCUMENTO = new QLineEdit(lancamento);
    REC_NUMDOCUMENTO->setMaxLength(15);
    REC_VALOR = new TEditorMoeda(lancamento);
    REC_DTEMISSAO = new platform::ui::TEditorData(lancamento);
    REC_DTVENCIMENTO = new platform::ui::TEditorData(lancamento);
    REC_HISTORICO = new QLineEdit(lancamento);
    REC_HISTORICO->setMaxLength(50);
    REC_IDNATLANCAMENTO = new TLookupCodigo(lancamento);
    REC_IDTIPODOCUMENTO = new TLookupCodigo(lancamento);
    lbRestante = new QLabel(lancamento);
    // Labels and widgets are paired by position, 16 of each: the fifth label, "Vencimento *",
    // belongs to REC_DTVENCIMENTO. A row added to one list needs its partner at the same place in
    // the other.
    AdicionarLinhas(
        l,
        {"Cliente *", "Número do Documento *", "Valor principal *", "Emissão *", "Vencimento *",
         "Histórico do lançamento *", "Natureza do lançamento *", "Tipo do documento *",
         "Parcelamento", "Cadastro", "Quitação", "Pagamento", "Vlr Juros", "Vlr Descontos",
         "Valor Total", "Vlr Restante"},
        {SeletorCliente, REC_NUMDOCUMENTO, REC_VALOR, REC_DTEMISSAO, REC_DTVENCIMENTO,
         REC_HISTORICO, REC_IDNATLANCAMENTO, REC_IDTIPODOCUMENTO, lbParcelamento, lbCadastro,
         lbQuitacao, lbPagamento, calc_VlrJuros, calc_VlrDescontos, calc_VlrTotal, lbRestante});
    // These members are still null here; the call creates the editors and stores them in the
    // members.
    MontarCobranca(REC_VLRJURO, REC_VLRDESCONTO, REC_DTVENCDESCONTO, REC_TPJURO, REC_TPTAXAJURO,
                   REC_TPDESCONTO, REC_IDBANCOEMISSAO, REC_IDBANCOPAGTO);

    // The customer's selector is not in this list, because Abrir binds it to REC_IDCLIENTE through
    // Configurar.
    VincularLancamento({REC_NUMDOCUMENTO, REC_VALOR, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_HISTORICO,
                        REC_IDNATLANCAMENTO, REC_IDTIPODOCUMENTO});
}

void TfrmContaRCadastroAba::CarregarListas(platform::db::MemoryTable* ListaDocumentos) {
    CarregarListasTitulo(Naturezas, ListaDocumentos, &Bancos, true);
}

void TfrmContaRCadastroAba::CalcularCampos(platform::db::MemoryTable& Tabela) {
    CalcularCamposTituloReceber(Tabela);
}

void TfrmContaRCadastroAba::AtualizarSeletor() {
    SeletorCliente->AtualizarLista();
}

// FCarregando is true until the function returns, even through an exception, and then gets its
// former value back.
void TfrmContaRCadastroAba::Abrir(const TTituloReceber& d) {
    const QScopedValueRollback<bool> carregando(FCarregando, true);
    // The draft holds the title; the editors and the customer's selector write into it.
    PreencherRascunhoTitulo(Rascunho, d);
    // The lists come before Vinculo->Exibir(), since a pick list can only show a choice whose row
    // it already holds.
    CarregarTodasListas();
    // A newly chosen customer goes into the draft's REC_IDCLIENTE, and the callback then
    // recalculates the draft.
    SeletorCliente->Configurar(&Rascunho, QStringLiteral("REC_IDCLIENTE"), CarregamentoClientes(),
                               [this](QObject*) { CalcularRascunho(); });
    SeletorCliente->AtualizarExibicao();
    Vinculo->Exibir();
    // Taken from the title and not from the draft: it shows the balance as opened and does not
    // follow the user's edits.
    lbRestante->setText(d.Restante.ToString(2));
    ConcluirAbertura({QString::fromUtf8("Lançamento de Conta a Receber"), d.Codigo, d.Situacao,
                      d.Parcela, d.Parcelas, d.Cadastro, d.Quitacao, d.Recebimento,
                      d.BancoPagamento});
}

void TfrmContaRCadastroAba::AbrirEdicao(qint64 Codigo) {
    // If the title is not found, the exception leaves here before the kept original or the draft
    // is touched.
    FOriginalEdicao = AbrirTituloReceber(Codigo);
    Abrir(FOriginalEdicao);
    // Only an open title ("A") can be confirmed; one in situation "L" is shown with the button
    // off.
    btConfirma->setEnabled(FOriginalEdicao.Situacao == QLatin1String("A"));
}

TTituloReceber TfrmContaRCadastroAba::LerRascunho() const {
    return LerTituloReceber(Rascunho);
}

// Runs from the plain field checks to the questions and stops at the first refusal, so the user is
// asked about duplicates or a supervisor only once the fields are valid. It changes neither title.
bool TfrmContaRCadastroAba::ValidarParaSalvar(const TTituloReceber& Original,
                                              const TTituloReceber& Dados) {
    const QString m = ValidarTituloReceber(Dados);
    if (!m.isEmpty()) {
        AvisarValidacao(m);
        return false;
    }
    // The list shows its empty choice when the title's type is not among its rows (a database
    // without document types): the field is empty to the user, and the save is refused.
    const QString vazio =
        framework::MensagemCamposObrigatorios({framework::TCampoObrigatorio::Criar(
            QStringLiteral("Tipo do documento"), REC_IDTIPODOCUMENTO->CodigoInteiro() > 0)});
    if (!vazio.isEmpty()) {
        AvisarValidacao(vazio);
        return false;
    }
    // Only a changed number is looked up, and outer spaces do not count: "D1 " against "D1" is no
    // change. A duplicate is allowed if the user answers Yes; any other answer stops the save. The
    // second button is the default, so a hasty Enter does not accept it.
    if (Dados.Documento.trimmed() != Original.Documento.trimmed() &&
        DocumentoTituloReceberExiste(Dados.Documento.trimmed(), Dados.Codigo)) {
        if (TMensagemControl::ShowConfirmacaoComTitulo(
                QString::fromUtf8("Número do documento"),
                QString::fromUtf8("O documento já está cadastrado. Deseja continuar?"),
                framework::MB_DEFBUTTON2) != framework::mrYes)
            return false;
    }
    // The customer is checked on each save, even if only another field changed. The supervisor's
    // approval is not kept, so a further attempt asks again.
    if (!ClienteLiberado(Dados.Cliente)) {
        TMensagemControl::ShowAviso(
            QStringLiteral("Supervisor"),
            QString::fromUtf8(
                "O cliente está com restrição. Solicite a confirmação de um supervisor."));
        // Always asked, whatever the company's setting.
        const bool confirmado = ConfirmacaoSupervisor()
                                    ? ConfirmacaoSupervisor()()
                                    : framework::TfrmLogin::ConfirmarSupervisor(false);
        if (!confirmado) {
            AvisarValidacao(QString::fromUtf8("Autorização de supervisor não confirmada."));
            return false;
        }
    }
    return true;
}

// Returns true only for a confirmed save. Every other way out gives false and leaves the tab with
// the user's draft.
bool TfrmContaRCadastroAba::SalvarEdicao() {
    TTituloReceber dados = LerRascunho();
    if (!ValidarParaSalvar(FOriginalEdicao, dados))
        return false;
    // The cashier of the receipt corrects a title without the receivables' menu right.
    TGravacaoTituloReceber fluxo(
        CriarRepositorioTitulosReceber(framework::UsuarioSessao().NomeCompleto()),
        {framework::TAcaoCadastroSimples::csEditar});
    if (!fluxo.Iniciar(framework::TAcaoCadastroSimples::csEditar, FOriginalEdicao))
        return false;
    QString mensagem;
    // Salvar fills mensagem, which is shown for the two outcomes that are not a confirmed save.
    switch (fluxo.Salvar(dados, mensagem)) {
        case framework::TConfirmacaoCadastro::ccConfirmada:
            return true;
        // It is unknown whether the title was written, so the body and the button are locked: a
        // second attempt could repeat a save that did go through.
        case framework::TConfirmacaoCadastro::ccIndeterminada:
            pnCorpo->setEnabled(false);
            btConfirma->setEnabled(false);
            ExibirMensagem(mensagem);
            return false;
        // Nothing is locked here, so the user can correct the draft and confirm again.
        case framework::TConfirmacaoCadastro::ccRejeitada:
            AvisarValidacao(mensagem);
            return false;
    }
    // Each case above returns; this covers a value outside the three.
    return false;
}

}  // namespace finance
