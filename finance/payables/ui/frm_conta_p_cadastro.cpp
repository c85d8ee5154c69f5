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
using platform::base::Currency;
using registrations::TEditorMoeda;
using registrations::TGrupoOpcoes;
using registrations::TLookupCodigo;

namespace {

std::function<framework::TConfiguracaoInicialTitulo()>& PadroesUsuario() {
    static std::function<framework::TConfiguracaoInicialTitulo()> f;
    return f;
}

std::function<int()>& NaturezaUsuario() {
    static std::function<int()> f;
    return f;
}

std::function<std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>>()>&
CriacaoRepositorio() {
    static std::function<std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>>()>
        f;
    return f;
}

std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>> NovoRepositorio() {
    return CriacaoRepositorio()
               ? CriacaoRepositorio()()
               : CriarRepositorioTitulosPagar(framework::UsuarioSessao().NomeCompleto());
}

const QString kTituloNumeroDocumento = QString::fromUtf8("Número do documento");

}  // namespace

TfrmContaPCadastro::TfrmContaPCadastro(QWidget* parent) : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmContaPCadastro"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* lancamento = new QGroupBox(QString::fromUtf8("Lançamento"), tbsDados);
    auto* l = new QFormLayout(lancamento);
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
    calc_VlrJuros = new QLabel(lancamento);
    calc_VlrDescontos = new QLabel(lancamento);
    calc_VlrTotal = new QLabel(lancamento);
    lbCadastro = new QLabel(lancamento);
    lbQuitacao = new QLabel(lancamento);
    lbPagamento = new QLabel(lancamento);
    lbParcelamento = new QLabel(lancamento);
    l->addRow(QStringLiteral("Fornecedor *"), SeletorFornecedor);
    l->addRow(QString::fromUtf8("Natureza do lançamento *"), PAG_IDNATLANCAMENTO);
    l->addRow(QStringLiteral("Tipo de documento *"), PAG_IDTIPODOCUMENTO);
    l->addRow(QString::fromUtf8("Histórico do lançamento *"), PAG_HISTORICO);
    l->addRow(QString::fromUtf8("Número do Documento *"), PAG_NUMDOCUMENTO);
    l->addRow(QString::fromUtf8("Valor do título*"), PAG_VALOR);
    l->addRow(QString::fromUtf8("Emissão *"), PAG_DTEMISSAO);
    l->addRow(QStringLiteral("Vencimento *"), PAG_DTVENCIMENTO);
    l->addRow(QStringLiteral("Valor dos Juros"), calc_VlrJuros);
    l->addRow(QStringLiteral("Valor dos Descontos"), calc_VlrDescontos);
    l->addRow(QStringLiteral("Valor Total"), calc_VlrTotal);
    l->addRow(QStringLiteral("Cadastro"), lbCadastro);
    l->addRow(QString::fromUtf8("Quitação"), lbQuitacao);
    l->addRow(QStringLiteral("Pagamento"), lbPagamento);
    l->addRow(QStringLiteral("Parcelamento"), lbParcelamento);
    auto* cobranca = new QGroupBox(QString::fromUtf8("Cobrança"), tbsDados);
    auto* c = new QFormLayout(cobranca);
    PAG_VLRJURO = new TEditorMoeda(cobranca);
    PAG_VLRDESCONTO = new TEditorMoeda(cobranca);
    PAG_DTVENCDESCONTO = new platform::ui::TEditorData(cobranca);
    const QVector<QPair<QString, QString>> pv{{QStringLiteral("Percentual"), QStringLiteral("P")},
                                              {QStringLiteral("Valor"), QStringLiteral("V")}};
    PAG_TPJURO = CriarGrupoOpcoes(cobranca, "PAG_TPJURO", QStringLiteral("Tipo de juro"), pv);
    PAG_TPTAXAJURO = CriarGrupoOpcoes(cobranca, "PAG_TPTAXAJURO", QStringLiteral("Tipo de taxa"),
                                      {{QString::fromUtf8("Diário"), QStringLiteral("D")},
                                       {QStringLiteral("Mensal"), QStringLiteral("M")}});
    PAG_TPDESCONTO =
        CriarGrupoOpcoes(cobranca, "PAG_TPDESCONTO", QStringLiteral("Tipo de desconto"), pv);
    c->addRow(QStringLiteral("Juros"), PAG_VLRJURO);
    c->addRow(QStringLiteral("Desconto"), PAG_VLRDESCONTO);
    c->addRow(QStringLiteral("Vencim.Desconto"), PAG_DTVENCDESCONTO);
    c->addRow(PAG_TPJURO);
    c->addRow(PAG_TPTAXAJURO);
    c->addRow(PAG_TPDESCONTO);
    auto* bancos = new QGroupBox(QString::fromUtf8("Informações bancárias"), tbsDados);
    auto* b = new QFormLayout(bancos);
    PAG_IDBANCOEMISSAO = new TLookupCodigo(bancos);
    PAG_IDBANCOPAGTO = new QLineEdit(bancos);
    PAG_IDBANCOPAGTO->setEnabled(false);
    b->addRow(QString::fromUtf8("Banco emissão"), PAG_IDBANCOEMISSAO);
    b->addRow(QStringLiteral("Banco pagamento"), PAG_IDBANCOPAGTO);
    raiz->addWidget(lancamento);
    raiz->addWidget(cobranca);
    raiz->addWidget(bancos);

    Vinculo = new TVinculoRascunho(Rascunho, this);
    Vinculo->Lista(PAG_IDNATLANCAMENTO, QStringLiteral("PAG_IDNATLANCAMENTO"));
    Vinculo->Lista(PAG_IDTIPODOCUMENTO, QStringLiteral("PAG_IDTIPODOCUMENTO"));
    Vinculo->Texto(PAG_HISTORICO, QStringLiteral("PAG_HISTORICO"));
    Vinculo->Texto(PAG_NUMDOCUMENTO, QStringLiteral("PAG_NUMDOCUMENTO"));
    Vinculo->Moeda(PAG_VALOR, QStringLiteral("PAG_VALOR"));
    Vinculo->Data(PAG_DTEMISSAO, QStringLiteral("PAG_DTEMISSAO"));
    Vinculo->Data(PAG_DTVENCIMENTO, QStringLiteral("PAG_DTVENCIMENTO"),
                  [this](const QDate& d) { return ValidarData(d); });
    Vinculo->Moeda(PAG_VLRJURO, QStringLiteral("PAG_VLRJURO"));
    Vinculo->Moeda(PAG_VLRDESCONTO, QStringLiteral("PAG_VLRDESCONTO"));
    Vinculo->Data(PAG_DTVENCDESCONTO, QStringLiteral("PAG_DTVENCDESCONTO"),
                  [this](const QDate& d) { return ValidarDataDesconto(d); });
    Vinculo->Opcoes(PAG_TPJURO, QStringLiteral("PAG_TPJURO"));
    Vinculo->Opcoes(PAG_TPTAXAJURO, QStringLiteral("PAG_TPTAXAJURO"));
    Vinculo->Opcoes(PAG_TPDESCONTO, QStringLiteral("PAG_TPDESCONTO"));
    Vinculo->Lista(PAG_IDBANCOEMISSAO, QStringLiteral("PAG_IDBANCOEMISSAO"));
    Vinculo->AoRecusar = [this](const QString& m) { AvisarValidacao(m); };
    Vinculo->AoAlterar = [this](const QString& campo) {
        if (campo == QLatin1String("PAG_DTEMISSAO"))
            EmissaoAlterada();
        else if (campo == QLatin1String("PAG_TPJURO"))
            TipoJuroAlterado();
        else if (campo == QLatin1String("PAG_TPDESCONTO"))
            TipoDescontoAlterado();
        CalcularRascunho();
    };
    connect(PAG_VLRDESCONTO, &QLineEdit::editingFinished, this, [this] {
        if (PAG_DTVENCDESCONTO->isEnabled() && PAG_DTVENCDESCONTO->isVisible())
            PAG_DTVENCDESCONTO->setFocus();
    });
}

void TfrmContaPCadastro::Abrir(const TTituloPagar& d) {
    const QScopedValueRollback<bool> carregando(FCarregando, true);
    // The draft holds the title; the editors and the supplier's selector write into it.
    PreencherRascunhoTituloPagar(Rascunho, d);
    CarregarListasTituloPagar(nullptr, Naturezas, &Documentos, &Bancos, true);
    Vinculo->SemGravar([this] {
        PreencherListaCodigos(*PAG_IDNATLANCAMENTO, Naturezas, "NTL_IDNATLANCAMENTO",
                              "NTL_DESCRICAO");
        PreencherListaCodigos(*PAG_IDTIPODOCUMENTO, Documentos, "ID_TIPO_DOCUMENTO", "DESCRICAO");
        PreencherListaCodigos(*PAG_IDBANCOEMISSAO, Bancos, "BAN_IDBANCO", "BAN_APELIDO");
    });
    SeletorFornecedor->ConfigurarFornecedor(&Rascunho, QStringLiteral("PAG_IDFORNECEDOR"));
    SeletorFornecedor->AtualizarExibicao();
    lbCadastro->setText(TextoDia(d.Cadastro));
    lbQuitacao->setText(TextoDia(d.Quitacao));
    lbPagamento->setText(TextoDia(d.Pagamento));
    lbParcelamento->setText(QStringLiteral("%1 / %2").arg(d.Parcela).arg(d.Parcelas));
    PAG_IDBANCOPAGTO->setText(d.BancoPagamento > 0 ? QString::number(d.BancoPagamento) : QString());
    TipoJuroAlterado();
    TipoDescontoAlterado();
    DefinirTitulo(QString::fromUtf8("Lançamento de Conta a Pagar"), d.Codigo > 0);
    lbCodigo->setText(d.Codigo > 0 ? QString::number(d.Codigo) : QString());
    tbsDados->setEnabled(d.Situacao == QLatin1String("A"));
    FCarregando = false;
    CalcularRascunho();
}

TTituloPagar TfrmContaPCadastro::LerRascunho() const {
    return LerTituloPagar(Rascunho);
}

void TfrmContaPCadastro::CalcularRascunho() {
    if (FCarregando || Rascunho.RecNo() < 0)
        return;
    try {
        CalcularCamposTituloPagar(Rascunho);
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

QString TfrmContaPCadastro::ValidarData(const QDate& Data) const {
    const QDate emissao = PAG_DTEMISSAO->Data();
    return Data.isValid() && emissao.isValid() && Data < emissao ? kMsgVencimentoMenorEmissao
                                                                 : QString();
}

QString TfrmContaPCadastro::ValidarDataDesconto(const QDate& Data) const {
    const QDate vencimento = PAG_DTVENCIMENTO->Data();
    const QDate emissao = PAG_DTEMISSAO->Data();
    if (!Data.isValid() || !vencimento.isValid())
        return {};
    return Data > vencimento || (emissao.isValid() && Data < emissao)
               ? kMsgVencimentoDescontoForaJanela
               : QString();
}

void TfrmContaPCadastro::EmissaoAlterada() {
    if (FCarregando || !tbsDados->isEnabled() || Rascunho.RecNo() < 0)
        return;
    const QDate emissao = VariantParaData(Rascunho.Value(QStringLiteral("PAG_DTEMISSAO"))).date();
    if (emissao.isValid()) {
        Rascunho.SetValue(QStringLiteral("PAG_DTVENCIMENTO"), emissao.addMonths(1));
        Vinculo->Exibir(QStringLiteral("PAG_DTVENCIMENTO"));
    }
}

void TfrmContaPCadastro::TipoJuroAlterado() {
    PAG_VLRJURO->setProperty("formato", PAG_TPJURO->Valor() == QLatin1String("P")
                                            ? QStringLiteral(",#0.00%")
                                            : QStringLiteral(",#0.00"));
    CalcularRascunho();
}

void TfrmContaPCadastro::TipoDescontoAlterado() {
    PAG_VLRDESCONTO->setProperty("formato", PAG_TPDESCONTO->Valor() == QLatin1String("P")
                                                ? QStringLiteral(",#0.00%")
                                                : QStringLiteral(",#0.00"));
    CalcularRascunho();
}

void TfrmContaPCadastro::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    try {
        SeletorFornecedor->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de fornecedores. ") +
                       platform::db::ErrorText(e));
    }
    try {
        CarregarListasTituloPagar(nullptr, Naturezas, nullptr, &Bancos, true);
        // The choices stay those of the draft.
        Vinculo->SemGravar([this] {
            PreencherListaCodigos(*PAG_IDNATLANCAMENTO, Naturezas, "NTL_IDNATLANCAMENTO",
                                  "NTL_DESCRICAO");
            PreencherListaCodigos(*PAG_IDBANCOEMISSAO, Bancos, "BAN_IDBANCO", "BAN_APELIDO");
        });
    } catch (const std::exception& e) {
        ExibirMensagem(
            QString::fromUtf8("Não foi possível atualizar bancos e naturezas de lançamento. ") +
            platform::db::ErrorText(e));
    }
}

// ---- The flows ----

void TControleTituloPagar::DefinirRepositorio(
    std::function<std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>>()> Criar) {
    CriacaoRepositorio() = std::move(Criar);
}

void TControleTituloPagar::DefinirPadroes(
    std::function<framework::TConfiguracaoInicialTitulo()> Padroes, std::function<int()> Natureza) {
    PadroesUsuario() = std::move(Padroes);
    NaturezaUsuario() = std::move(Natureza);
}

TControleTituloPagar::TControleTituloPagar(framework::TfrmBasicaManutencao& Lista,
                                           framework::TPermissoesCadastroSimples Permissoes,
                                           std::function<void(qint64)> Recarregar)
    : FLista(Lista), FPermissoes(Permissoes), FRecarregar(std::move(Recarregar)) {}

TControleTituloPagar::~TControleTituloPagar() = default;

void TControleTituloPagar::Mostrar(const TTituloPagar& Titulo, TAcaoCadastroSimples Acao) {
    FFluxo = std::make_unique<TGravacaoTituloPagar>(NovoRepositorio(), FPermissoes);
    if (!FFluxo->Iniciar(Acao, Titulo)) {
        FFluxo.reset();
        return;
    }
    FOriginal = Titulo;
    FConsultar = false;
    auto* aba = new TfrmContaPCadastro(&FLista);
    try {
        aba->Abrir(Titulo);
    } catch (...) {
        delete aba;
        FFluxo.reset();
        throw;
    }
    FAba = aba;
    FLista.MostrarCadastro(
        aba, [this] { Salvar(); }, [this] { Cancelar(); });
    aba->btConfirma->setEnabled(Titulo.Situacao == QLatin1String("A"));
}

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

void TControleTituloPagar::Fechar() {
    FAba = nullptr;
    FFluxo.reset();
    FLista.EncerrarCadastro();
}

void TControleTituloPagar::Salvar() {
    if (!FAba || !FFluxo)
        return;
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
    if ((dados.Documento.trimmed() != FOriginal.Documento.trimmed() ||
         dados.Fornecedor != FOriginal.Fornecedor) &&
        DocumentoTituloPagarExiste(dados.Fornecedor, dados.Documento.trimmed(), dados.Codigo)) {
        if (TMensagemControl::ShowConfirmacaoComTitulo(
                kTituloNumeroDocumento,
                QString::fromUtf8(
                    "O documento já está cadastrado para este fornecedor. Deseja continuar?"),
                framework::MB_DEFBUTTON2) != framework::mrYes)
            return;
    }
    QString mensagem;
    switch (FFluxo->Salvar(dados, mensagem)) {
        case TConfirmacaoCadastro::ccConfirmada:
            Fechar();
            FRecarregar(dados.Codigo);
            break;
        case TConfirmacaoCadastro::ccIndeterminada:
            FConsultar = true;
            FAba->pnCorpo->setEnabled(false);
            FAba->btConfirma->setEnabled(true);
            FAba->btConfirma->setText(QStringLiteral("Consultar"));
            FAba->ExibirMensagem(mensagem);
            break;
        case TConfirmacaoCadastro::ccRejeitada:
            FAba->AvisarValidacao(mensagem);
            break;
    }
}

void TControleTituloPagar::Cancelar() {
    if (!FAba || (FFluxo && FFluxo->Pendente()))
        return;
    if (FFluxo)
        FFluxo->Cancelar();
    Fechar();
}

void TControleTituloPagar::Excluir(int Selecionados, qint64 Codigo, const QString& Situacao) {
    if (FAba || Codigo <= 0 || Situacao != QLatin1String("A") || Selecionados > 1 ||
        !FPermissoes.Contem(TAcaoCadastroSimples::csExcluir))
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Excluir"),
            QString::fromUtf8("Confirma a exclusão do título selecionado?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    const TTituloPagar titulo = AbrirTituloPagar(Codigo);
    TGravacaoTituloPagar fluxo(NovoRepositorio(), FPermissoes);
    if (!fluxo.Iniciar(TAcaoCadastroSimples::csExcluir, titulo))
        return;
    TTituloPagar copia = titulo;
    QString mensagem;
    switch (fluxo.Salvar(copia, mensagem)) {
        case TConfirmacaoCadastro::ccConfirmada:
            FRecarregar(0);
            break;
        case TConfirmacaoCadastro::ccIndeterminada:
            TMensagemControl::ShowErro(mensagem);
            FRecarregar(Codigo);
            fluxo.EncerrarSemConfirmar();
            break;
        case TConfirmacaoCadastro::ccRejeitada:
            TMensagemControl::ShowErro(mensagem);
            break;
    }
}

}  // namespace finance
