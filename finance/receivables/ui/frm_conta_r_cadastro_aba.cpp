#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"

#include "finance/receivables/store/titulos_receber.h"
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

std::function<bool()>& ConfirmacaoSupervisor() {
    static std::function<bool()> f;
    return f;
}

void Preencher(QComboBox& c, const platform::db::MemoryTable& t, const char* codigo,
               const char* texto) {
    c.clear();
    c.addItem(QString(), QVariant());
    const int ic = t.FieldIndex(QLatin1String(codigo));
    const int it = t.FieldIndex(QLatin1String(texto));
    if (ic < 0 || it < 0)
        return;
    for (int i = 0; i < t.RecordCount(); ++i)
        c.addItem(t.ValueAt(i, it).toString().trimmed(), t.ValueAt(i, ic));
}

QString Dinheiro(const std::optional<Currency>& v) {
    return v ? v->ToString(2) : QString();
}

QString DataTexto(const QDateTime& d) {
    return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDateTime Dia(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

TGrupoOpcoes* Grupo(QWidget* pai, const char* nome, const QString& titulo,
                    const QVector<QPair<QString, QString>>& opcoes) {
    auto* g = new TGrupoOpcoes(titulo, opcoes, 2, pai);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

}  // namespace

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
    REC_TPJURO = Grupo(cobranca, "REC_TPJURO", QStringLiteral("Tipo de juro"), pv);
    REC_TPTAXAJURO = Grupo(cobranca, "REC_TPTAXAJURO", QStringLiteral("Tipo de taxa"),
                           {{QString::fromUtf8("Diário"), QStringLiteral("D")},
                            {QStringLiteral("Mensal"), QStringLiteral("M")}});
    REC_TPDESCONTO = Grupo(cobranca, "REC_TPDESCONTO", QStringLiteral("Tipo de desconto"), pv);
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

    connect(REC_DTEMISSAO, &QDateEdit::dateChanged, this,
            [this] { REC_DTEMISSAOPropertiesEditValueChanged(); });
    connect(REC_DTVENCIMENTO, &QDateEdit::editingFinished, this, [this] {
        const QString m = REC_DTVENCIMENTOPropertiesValidate(REC_DTVENCIMENTO->Data());
        if (!m.isEmpty()) {
            AvisarValidacao(m);
            REC_DTVENCIMENTO->DefinirData(FDados.Vencimento.date());
        }
    });
    connect(REC_DTVENCDESCONTO, &QDateEdit::editingFinished, this, [this] {
        const QString m = REC_DTVENCDESCONTOPropertiesValidate(REC_DTVENCDESCONTO->Data());
        if (!m.isEmpty()) {
            AvisarValidacao(m);
            REC_DTVENCDESCONTO->DefinirData(FDados.VencimentoDesconto.date());
        }
    });
    connect(REC_TPJURO, &TGrupoOpcoes::valorAlterado, this,
            [this] { REC_TPJUROPropertiesEditValueChanged(); });
    connect(REC_TPDESCONTO, &TGrupoOpcoes::valorAlterado, this,
            [this] { REC_TPDESCONTOPropertiesEditValueChanged(); });
    connect(REC_VLRDESCONTO, &QLineEdit::editingFinished, this, [this] { REC_VLRDESCONTOExit(); });
    for (QLineEdit* e : {static_cast<QLineEdit*>(REC_VALOR), static_cast<QLineEdit*>(REC_VLRJURO),
                         static_cast<QLineEdit*>(REC_VLRDESCONTO)})
        connect(e, &QLineEdit::textChanged, this, [this] { CalcularRascunho(); });
}

void TfrmContaRCadastroAba::CarregarListas() {
    CarregarListasTitulo(Naturezas, &Documentos, &Bancos, true);
    Preencher(*REC_IDNATLANCAMENTO, Naturezas, "NTL_IDNATLANCAMENTO", "NTL_DESCRICAO");
    Preencher(*REC_IDTIPODOCUMENTO, Documentos, "ID_TIPO_DOCUMENTO", "DESCRICAO");
    Preencher(*REC_IDBANCOEMISSAO, Bancos, "BAN_IDBANCO", "BAN_APELIDO");
}

void TfrmContaRCadastroAba::Abrir(const TTituloReceber& d) {
    const QScopedValueRollback<bool> carregando(FCarregando, true);
    FDados = d;
    CarregarListas();
    // The draft: the columns of TBCONTAR, one row (the customer's selector is bound to it).
    {
        auto conexao = framework::CriarConexaoFireDAC();
        platform::db::Query q(*conexao);
        q.Open(QStringLiteral("select * from TBCONTAR where 1 = 0"));
        platform::db::MemoryTable t;
        t.CopyFrom(q);
        q.Close();
        for (int i = 0; i < t.FieldCount(); ++i) {
            t.FieldDefRef(i).required = false;
            t.FieldDefRef(i).readOnly = false;
        }
        Rascunho = t;
        Rascunho.Open();
        Rascunho.Append();
        Rascunho.SetValue(QStringLiteral("REC_IDCLIENTE"),
                          d.Cliente > 0 ? QVariant(d.Cliente) : QVariant());
    }
    SeletorCliente->Configurar(&Rascunho, QStringLiteral("REC_IDCLIENTE"),
                               [](platform::db::MemoryTable& Destino) {
                                   auto conexao = framework::CriarConexaoFireDAC();
                                   registrations::CarregarConsultaClientes(*conexao, Destino, 0,
                                                                           QString());
                                   conexao->Close();
                               },
                               {});
    SeletorCliente->AtualizarExibicao();
    REC_NUMDOCUMENTO->setText(d.Documento);
    REC_VALOR->DefinirValor(d.Valor);
    REC_DTEMISSAO->DefinirData(d.Emissao.date());
    REC_DTVENCIMENTO->DefinirData(d.Vencimento.date());
    REC_HISTORICO->setText(d.Historico);
    REC_IDNATLANCAMENTO->Selecionar(d.Natureza > 0 ? QVariant(d.Natureza) : QVariant());
    REC_IDTIPODOCUMENTO->Selecionar(d.TipoDocumento > 0 ? QVariant(d.TipoDocumento) : QVariant());
    lbParcelamento->setText(QStringLiteral("%1 / %2").arg(d.Parcela).arg(d.Parcelas));
    lbCadastro->setText(DataTexto(d.Cadastro));
    lbQuitacao->setText(DataTexto(d.Quitacao));
    lbPagamento->setText(DataTexto(d.Recebimento));
    lbRestante->setText(d.Restante.ToString(2));
    REC_VLRJURO->DefinirValor(d.Juro);
    REC_VLRDESCONTO->DefinirValor(d.Desconto);
    REC_DTVENCDESCONTO->DefinirData(d.VencimentoDesconto.date());
    REC_TPJURO->DefinirValor(d.TipoJuro);
    REC_TPTAXAJURO->DefinirValor(d.TaxaJuro);
    REC_TPDESCONTO->DefinirValor(d.TipoDesconto);
    REC_IDBANCOEMISSAO->Selecionar(d.BancoEmissao > 0 ? QVariant(d.BancoEmissao) : QVariant());
    REC_IDBANCOPAGTO->setText(d.BancoPagamento > 0 ? QString::number(d.BancoPagamento) : QString());
    REC_TPJUROPropertiesEditValueChanged();
    REC_TPDESCONTOPropertiesEditValueChanged();
    DefinirTitulo(QString::fromUtf8("Lançamento de Conta a Receber"), d.Codigo > 0);
    lbCodigo->setText(d.Codigo > 0 ? QString::number(d.Codigo) : QString());
    tbsDados->setEnabled(d.Situacao == QLatin1String("A"));
    CalcularRascunho();
}

void TfrmContaRCadastroAba::AbrirEdicao(qint64 Codigo) {
    FOriginalEdicao = AbrirTituloReceber(Codigo);
    Abrir(FOriginalEdicao);
    btConfirma->setEnabled(FOriginalEdicao.Situacao == QLatin1String("A"));
}

TTituloReceber TfrmContaRCadastroAba::LerRascunho() const {
    TTituloReceber t = FDados;
    t.Cliente = SeletorCliente->CodigoAtual();
    t.Documento = REC_NUMDOCUMENTO->text();
    t.Valor = REC_VALOR->Valor().RoundHalfEven(4);
    t.Emissao = Dia(REC_DTEMISSAO->Data());
    t.Vencimento = Dia(REC_DTVENCIMENTO->Data());
    t.Historico = REC_HISTORICO->text();
    t.Natureza = REC_IDNATLANCAMENTO->CodigoInteiro();
    t.TipoDocumento = REC_IDTIPODOCUMENTO->CodigoInteiro();
    t.Juro = REC_VLRJURO->Valor().RoundHalfEven(4);
    t.Desconto = REC_VLRDESCONTO->Valor().RoundHalfEven(4);
    t.VencimentoDesconto = Dia(REC_DTVENCDESCONTO->Data());
    t.TipoJuro = REC_TPJURO->Valor();
    t.TaxaJuro = REC_TPTAXAJURO->Valor();
    t.TipoDesconto = REC_TPDESCONTO->Valor();
    t.BancoEmissao = REC_IDBANCOEMISSAO->CodigoInteiro();
    return t;
}

void TfrmContaRCadastroAba::CalcularRascunho() {
    if (FCarregando && !REC_VALOR)
        return;
    try {
        const TCamposCalculadosTitulo c = CalcularCamposTituloReceber(LerRascunho());
        calc_VlrJuros->setText(Dinheiro(c.Juros));
        calc_VlrDescontos->setText(Dinheiro(c.Descontos));
        calc_VlrTotal->setText(Dinheiro(c.Total));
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
    if (FCarregando || !tbsDados->isEnabled())
        return;
    const QDate emissao = REC_DTEMISSAO->Data();
    if (emissao.isValid())
        REC_DTVENCIMENTO->DefinirData(emissao.addMonths(1));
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
    const QVariant natureza = REC_IDNATLANCAMENTO->Codigo();
    const QVariant banco = REC_IDBANCOEMISSAO->Codigo();
    try {
        CarregarListasTitulo(Naturezas, nullptr, &Bancos, true);
        Preencher(*REC_IDNATLANCAMENTO, Naturezas, "NTL_IDNATLANCAMENTO", "NTL_DESCRICAO");
        Preencher(*REC_IDBANCOEMISSAO, Bancos, "BAN_IDBANCO", "BAN_APELIDO");
        REC_IDNATLANCAMENTO->Selecionar(natureza);
        REC_IDBANCOEMISSAO->Selecionar(banco);
    } catch (const std::exception& e) {
        ExibirMensagem(
            QString::fromUtf8("Não foi possível atualizar bancos e naturezas de lançamento. ") +
            platform::db::ErrorText(e));
    }
}

}  // namespace finance
