#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"

#include "finance/receivables/store/linha_titulo_receber.h"
#include "finance/receivables/store/titulos_receber.h"
#include "finance/receivables/ui/vinculo_rascunho.h"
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
using platform::base::Currency;
using registrations::TEditorMoeda;
using registrations::TGrupoOpcoes;
using registrations::TLookupCodigo;

namespace {

TCarregarListaClientes& ListaClientes() {
    static TCarregarListaClientes f;
    return f;
}

std::function<bool()>& ConfirmacaoSupervisor() {
    static std::function<bool()> f;
    return f;
}

}  // namespace

void DefinirListaClientesTitulos(TCarregarListaClientes Carregar) {
    ListaClientes() = std::move(Carregar);
}

std::function<void(platform::db::MemoryTable&)> TfrmContaRCadastroAba::CarregamentoClientes()
    const {
    return [](platform::db::MemoryTable& Destino) { CarregarListaClientesTitulos(Destino, false); };
}

void CarregarListaClientesTitulos(platform::db::MemoryTable& Destino, bool SomenteAtivos) {
    if (ListaClientes()) {
        ListaClientes()(Destino, SomenteAtivos);
        return;
    }
    auto conexao = framework::CriarConexaoFireDAC();
    registrations::CarregarConsultaClientes(*conexao, Destino, 0, QString());
    conexao->Close();
}

void TfrmContaRCadastroAba::DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar) {
    ConfirmacaoSupervisor() = std::move(Confirmar);
}

TfrmContaRCadastroAba::TfrmContaRCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmContaRCadastroAba"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* lancamento = new QGroupBox(QString::fromUtf8("Lançamento"), tbsDados);
    auto* l = new QFormLayout(lancamento);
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
    lbParcelamento = new QLabel(lancamento);
    lbCadastro = new QLabel(lancamento);
    lbQuitacao = new QLabel(lancamento);
    lbPagamento = new QLabel(lancamento);
    calc_VlrJuros = new QLabel(lancamento);
    calc_VlrDescontos = new QLabel(lancamento);
    calc_VlrTotal = new QLabel(lancamento);
    lbRestante = new QLabel(lancamento);
    l->addRow(QStringLiteral("Cliente *"), SeletorCliente);
    l->addRow(QString::fromUtf8("Número do Documento *"), REC_NUMDOCUMENTO);
    l->addRow(QStringLiteral("Valor principal *"), REC_VALOR);
    l->addRow(QString::fromUtf8("Emissão *"), REC_DTEMISSAO);
    l->addRow(QStringLiteral("Vencimento *"), REC_DTVENCIMENTO);
    l->addRow(QString::fromUtf8("Histórico do lançamento *"), REC_HISTORICO);
    l->addRow(QString::fromUtf8("Natureza do lançamento *"), REC_IDNATLANCAMENTO);
    l->addRow(QStringLiteral("Tipo do documento *"), REC_IDTIPODOCUMENTO);
    l->addRow(QStringLiteral("Parcelamento"), lbParcelamento);
    l->addRow(QStringLiteral("Cadastro"), lbCadastro);
    l->addRow(QString::fromUtf8("Quitação"), lbQuitacao);
    l->addRow(QStringLiteral("Pagamento"), lbPagamento);
    l->addRow(QStringLiteral("Vlr Juros"), calc_VlrJuros);
    l->addRow(QStringLiteral("Vlr Descontos"), calc_VlrDescontos);
    l->addRow(QStringLiteral("Valor Total"), calc_VlrTotal);
    l->addRow(QStringLiteral("Vlr Restante"), lbRestante);
    auto* cobranca = new QGroupBox(QString::fromUtf8("Cobrança"), tbsDados);
    auto* c = new QFormLayout(cobranca);
    REC_VLRJURO = new TEditorMoeda(cobranca);
    REC_VLRDESCONTO = new TEditorMoeda(cobranca);
    REC_DTVENCDESCONTO = new platform::ui::TEditorData(cobranca);
    const QVector<QPair<QString, QString>> pv{{QStringLiteral("Percentual"), QStringLiteral("P")},
                                              {QStringLiteral("Valor"), QStringLiteral("V")}};
    REC_TPJURO = CriarGrupoOpcoes(cobranca, "REC_TPJURO", QStringLiteral("Tipo de juro"), pv);
    REC_TPTAXAJURO = CriarGrupoOpcoes(cobranca, "REC_TPTAXAJURO", QStringLiteral("Tipo de taxa"),
                                      {{QString::fromUtf8("Diário"), QStringLiteral("D")},
                                       {QStringLiteral("Mensal"), QStringLiteral("M")}});
    REC_TPDESCONTO =
        CriarGrupoOpcoes(cobranca, "REC_TPDESCONTO", QStringLiteral("Tipo de desconto"), pv);
    c->addRow(QStringLiteral("Juros"), REC_VLRJURO);
    c->addRow(QStringLiteral("Desconto"), REC_VLRDESCONTO);
    c->addRow(QStringLiteral("Vencim.Desconto"), REC_DTVENCDESCONTO);
    c->addRow(REC_TPJURO);
    c->addRow(REC_TPTAXAJURO);
    c->addRow(REC_TPDESCONTO);
    auto* bancos = new QGroupBox(QString::fromUtf8("Informações bancárias"), tbsDados);
    auto* b = new QFormLayout(bancos);
    REC_IDBANCOEMISSAO = new TLookupCodigo(bancos);
    REC_IDBANCOPAGTO = new QLineEdit(bancos);
    REC_IDBANCOPAGTO->setEnabled(false);
    b->addRow(QString::fromUtf8("Banco emissão"), REC_IDBANCOEMISSAO);
    b->addRow(QStringLiteral("Banco pagamento *"), REC_IDBANCOPAGTO);
    raiz->addWidget(lancamento);
    raiz->addWidget(cobranca);
    raiz->addWidget(bancos);

    Vinculo = new TVinculoRascunho(Rascunho, this);
    Vinculo->Texto(REC_NUMDOCUMENTO, QStringLiteral("REC_NUMDOCUMENTO"));
    Vinculo->Moeda(REC_VALOR, QStringLiteral("REC_VALOR"));
    Vinculo->Data(REC_DTEMISSAO, QStringLiteral("REC_DTEMISSAO"));
    Vinculo->Data(REC_DTVENCIMENTO, QStringLiteral("REC_DTVENCIMENTO"),
                  [this](const QDate& d) { return REC_DTVENCIMENTOPropertiesValidate(d); });
    Vinculo->Texto(REC_HISTORICO, QStringLiteral("REC_HISTORICO"));
    Vinculo->Lista(REC_IDNATLANCAMENTO, QStringLiteral("REC_IDNATLANCAMENTO"));
    Vinculo->Lista(REC_IDTIPODOCUMENTO, QStringLiteral("REC_IDTIPODOCUMENTO"));
    Vinculo->Moeda(REC_VLRJURO, QStringLiteral("REC_VLRJURO"));
    Vinculo->Moeda(REC_VLRDESCONTO, QStringLiteral("REC_VLRDESCONTO"));
    Vinculo->Data(REC_DTVENCDESCONTO, QStringLiteral("REC_DTVENCDESCONTO"),
                  [this](const QDate& d) { return REC_DTVENCDESCONTOPropertiesValidate(d); });
    Vinculo->Opcoes(REC_TPJURO, QStringLiteral("REC_TPJURO"));
    Vinculo->Opcoes(REC_TPTAXAJURO, QStringLiteral("REC_TPTAXAJURO"));
    Vinculo->Opcoes(REC_TPDESCONTO, QStringLiteral("REC_TPDESCONTO"));
    Vinculo->Lista(REC_IDBANCOEMISSAO, QStringLiteral("REC_IDBANCOEMISSAO"));
    Vinculo->AoRecusar = [this](const QString& m) { AvisarValidacao(m); };
    Vinculo->AoAlterar = [this](const QString& campo) {
        if (campo == QLatin1String("REC_DTEMISSAO"))
            REC_DTEMISSAOPropertiesEditValueChanged();
        else if (campo == QLatin1String("REC_TPJURO"))
            REC_TPJUROPropertiesEditValueChanged();
        else if (campo == QLatin1String("REC_TPDESCONTO"))
            REC_TPDESCONTOPropertiesEditValueChanged();
        CalcularRascunho();
    };
    connect(REC_VLRDESCONTO, &QLineEdit::editingFinished, this, [this] { REC_VLRDESCONTOExit(); });
}

void TfrmContaRCadastroAba::CarregarListas() {
    CarregarListasTitulo(Naturezas, &Documentos, &Bancos, true);
    Vinculo->SemGravar([this] {
        PreencherListaCodigos(*REC_IDNATLANCAMENTO, Naturezas, "NTL_IDNATLANCAMENTO",
                              "NTL_DESCRICAO");
        PreencherListaCodigos(*REC_IDTIPODOCUMENTO, Documentos, "ID_TIPO_DOCUMENTO", "DESCRICAO");
        PreencherListaCodigos(*REC_IDBANCOEMISSAO, Bancos, "BAN_IDBANCO", "BAN_APELIDO");
    });
}

void TfrmContaRCadastroAba::Abrir(const TTituloReceber& d) {
    const QScopedValueRollback<bool> carregando(FCarregando, true);
    // The draft holds the title; the editors and the customer's selector write into it.
    PreencherRascunhoTitulo(Rascunho, d);
    CarregarListas();
    SeletorCliente->Configurar(&Rascunho, QStringLiteral("REC_IDCLIENTE"), CarregamentoClientes(),
                               [this](QObject*) { CalcularRascunho(); });
    SeletorCliente->AtualizarExibicao();
    Vinculo->Exibir();
    lbParcelamento->setText(QStringLiteral("%1 / %2").arg(d.Parcela).arg(d.Parcelas));
    lbCadastro->setText(TextoDia(d.Cadastro));
    lbQuitacao->setText(TextoDia(d.Quitacao));
    lbPagamento->setText(TextoDia(d.Recebimento));
    lbRestante->setText(d.Restante.ToString(2));
    REC_IDBANCOPAGTO->setText(d.BancoPagamento > 0 ? QString::number(d.BancoPagamento) : QString());
    REC_TPJUROPropertiesEditValueChanged();
    REC_TPDESCONTOPropertiesEditValueChanged();
    DefinirTitulo(QString::fromUtf8("Lançamento de Conta a Receber"), d.Codigo > 0);
    lbCodigo->setText(d.Codigo > 0 ? QString::number(d.Codigo) : QString());
    tbsDados->setEnabled(d.Situacao == QLatin1String("A"));
    FCarregando = false;
    CalcularRascunho();
}

void TfrmContaRCadastroAba::AbrirEdicao(qint64 Codigo) {
    FOriginalEdicao = AbrirTituloReceber(Codigo);
    Abrir(FOriginalEdicao);
    btConfirma->setEnabled(FOriginalEdicao.Situacao == QLatin1String("A"));
}

TTituloReceber TfrmContaRCadastroAba::LerRascunho() const {
    return LerTituloReceber(Rascunho);
}

void TfrmContaRCadastroAba::CalcularRascunho() {
    if (FCarregando || Rascunho.RecNo() < 0)
        return;
    try {
        CalcularCamposTituloReceber(Rascunho);
        const auto dinheiro = [this](const char* campo) {
            const QVariant v = Rascunho.Value(QString::fromLatin1(campo));
            return v.isNull() ? QString() : VariantParaMoeda(v).ToString(2);
        };
        calc_VlrJuros->setText(dinheiro("calc_VlrJuros"));
        calc_VlrDescontos->setText(dinheiro("calc_VlrDescontos"));
        calc_VlrTotal->setText(dinheiro("calc_VlrTotal"));
    } catch (const std::exception& e) {
        ExibirMensagem(platform::db::ErrorText(e));
    }
}

QString TfrmContaRCadastroAba::REC_DTVENCIMENTOPropertiesValidate(const QDate& Data) const {
    const QDate emissao = REC_DTEMISSAO->Data();
    if (Data.isValid() && emissao.isValid() && Data < emissao)
        return kMsgVencimentoMenorEmissao;
    return {};
}

QString TfrmContaRCadastroAba::REC_DTVENCDESCONTOPropertiesValidate(const QDate& Data) const {
    const QDate vencimento = REC_DTVENCIMENTO->Data();
    const QDate emissao = REC_DTEMISSAO->Data();
    if (!Data.isValid() || !vencimento.isValid())
        return {};
    if (Data > vencimento || (emissao.isValid() && Data < emissao))
        return kMsgVencimentoDescontoForaJanela;
    return {};
}

void TfrmContaRCadastroAba::REC_DTEMISSAOPropertiesEditValueChanged() {
    if (FCarregando || !tbsDados->isEnabled() || Rascunho.RecNo() < 0)
        return;
    const QDate emissao = VariantParaData(Rascunho.Value(QStringLiteral("REC_DTEMISSAO"))).date();
    if (emissao.isValid()) {
        Rascunho.SetValue(QStringLiteral("REC_DTVENCIMENTO"), emissao.addMonths(1));
        Vinculo->Exibir(QStringLiteral("REC_DTVENCIMENTO"));
    }
}

void TfrmContaRCadastroAba::REC_TPJUROPropertiesEditValueChanged() {
    const bool p = REC_TPJURO->Valor() == QLatin1String("P");
    REC_VLRJURO->setProperty("formato", p ? QStringLiteral(",#0.00%") : QStringLiteral(",#0.00"));
    REC_VLRJURO->setToolTip(p ? QStringLiteral("%") : QString());
    CalcularRascunho();
}

void TfrmContaRCadastroAba::REC_TPDESCONTOPropertiesEditValueChanged() {
    const bool p = REC_TPDESCONTO->Valor() == QLatin1String("P");
    REC_VLRDESCONTO->setProperty("formato",
                                 p ? QStringLiteral(",#0.00%") : QStringLiteral(",#0.00"));
    REC_VLRDESCONTO->setToolTip(p ? QStringLiteral("%") : QString());
    CalcularRascunho();
}

void TfrmContaRCadastroAba::REC_VLRDESCONTOExit() {
    if (REC_DTVENCDESCONTO->isEnabled() && REC_DTVENCDESCONTO->isVisible())
        REC_DTVENCDESCONTO->setFocus();
}

bool TfrmContaRCadastroAba::ValidarParaSalvar(const TTituloReceber& Original,
                                              const TTituloReceber& Dados) {
    const QString m = ValidarTituloReceber(Dados);
    if (!m.isEmpty()) {
        AvisarValidacao(m);
        return false;
    }
    if (Dados.Documento.trimmed() != Original.Documento.trimmed() &&
        DocumentoTituloReceberExiste(Dados.Documento.trimmed(), Dados.Codigo)) {
        if (TMensagemControl::ShowConfirmacaoComTitulo(
                QString::fromUtf8("Número do documento"),
                QString::fromUtf8("O documento já está cadastrado. Deseja continuar?"),
                framework::MB_DEFBUTTON2) != framework::mrYes)
            return false;
    }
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
    switch (fluxo.Salvar(dados, mensagem)) {
        case framework::TConfirmacaoCadastro::ccConfirmada:
            return true;
        case framework::TConfirmacaoCadastro::ccIndeterminada:
            pnCorpo->setEnabled(false);
            btConfirma->setEnabled(false);
            ExibirMensagem(mensagem);
            return false;
        case framework::TConfirmacaoCadastro::ccRejeitada:
            AvisarValidacao(mensagem);
            return false;
    }
    return false;
}

void TfrmContaRCadastroAba::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    try {
        SeletorCliente->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de clientes. ") +
                       platform::db::ErrorText(e));
    }
    try {
        CarregarListasTitulo(Naturezas, nullptr, &Bancos, true);
        // The choices stay those of the draft.
        Vinculo->SemGravar([this] {
            PreencherListaCodigos(*REC_IDNATLANCAMENTO, Naturezas, "NTL_IDNATLANCAMENTO",
                                  "NTL_DESCRICAO");
            PreencherListaCodigos(*REC_IDBANCOEMISSAO, Bancos, "BAN_IDBANCO", "BAN_APELIDO");
        });
    } catch (const std::exception& e) {
        ExibirMensagem(
            QString::fromUtf8("Não foi possível atualizar bancos e naturezas de lançamento. ") +
            platform::db::ErrorText(e));
    }
}

}  // namespace finance
