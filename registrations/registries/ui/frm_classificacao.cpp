#include "registrations/registries/ui/frm_classificacao.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "registrations/registries/core/identificacoes.h"
#include "registrations/registries/store/repositorios_classificacao.h"
#include "registrations/registries/ui/editores_registro.h"
#include "registrations/registries/ui/painel_navegacao.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace registrations {

namespace {

void ColunasCodigoDescricao(framework::TfrmBasicaManutencao& j) {
    j.gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 90},
                                 {"DESCRICAO", QString::fromUtf8("Descrição"), 460}});
}

}  // namespace

TfrmNatLancamentoCadastroAba::TfrmNatLancamentoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmNatLancamentoCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = CampoCodigoRegistro(tbsDados);
    edDescricao = CampoTextoRegistro(tbsDados, "edDescricao", kLimiteDescricaoNatureza);
    rgTipo = new TGrupoOpcoes(QString::fromUtf8("Tipo de lançamento"),
                              {{QStringLiteral("Despesa"), QStringLiteral("D")},
                               {QStringLiteral("Receita"), QStringLiteral("C")}},
                              2, tbsDados);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    rgClassificacao =
        new TGrupoOpcoes(QString::fromUtf8("Classificação"),
                         {{QStringLiteral("Despesa fixa"), QStringLiteral("F")},
                          {QString::fromUtf8("Despesa variável"), QStringLiteral("V")},
                          {QStringLiteral("Receita"), QStringLiteral("R")}},
                         3, tbsDados);
    rgClassificacao->setObjectName(QStringLiteral("rgClassificacao"));
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(rgTipo);
    campos->addRow(rgClassificacao);
}

void TfrmNatLancamentoCadastroAba::AbrirRegistro(const TDadosNatLancamento& Registro) {
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    rgTipo->DefinirValor(Registro.Observacao);
    rgClassificacao->DefinirValor(Registro.Classificacao);
}

TDadosNatLancamento TfrmNatLancamentoCadastroAba::Ler() const {
    return {edCodigo->text().trimmed(), edDescricao->text(), rgTipo->Valor(),
            rgClassificacao->Valor()};
}

TfrmNatLancamentoManutencaoAba::TfrmNatLancamentoManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmNatLancamentoManutencaoAba"));
    ColunasCodigoDescricao(*this);
}

TfrmNatLancamentoManutencaoAba::~TfrmNatLancamentoManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

void TfrmNatLancamentoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                           bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioNatLancamentoTipado>(*Conexao);
    IniciarListaComAba<TDadosNatLancamento, TfrmNatLancamentoCadastroAba>(
        *this, repositorio, PodeExportar, NovaNatLancamento, PrepararNatLancamento,
        IdentificarNatLancamento, DescreverNatLancamento);
}

TfrmNatLancamentoManutencaoAba* TfrmNatLancamentoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmNatLancamentoManutencaoAba>(AOwner,
                                                                               kMenuNatLancamento);
}

TfrmTipoMovimentoCadastroAba::TfrmTipoMovimentoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmTipoMovimentoCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = CampoCodigoRegistro(tbsDados);
    edDescricao = CampoTextoRegistro(tbsDados, "edDescricao", kLimiteDescricaoTipoMovimento);
    rgTipo = new TGrupoOpcoes(QStringLiteral("Tipo de movimento"),
                              {{QStringLiteral("Entrada"), QStringLiteral("E")},
                               {QString::fromUtf8("Saída"), QStringLiteral("S")},
                               {QStringLiteral("Acerto"), QStringLiteral("A")}},
                              3, tbsDados);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(rgTipo);
}

void TfrmTipoMovimentoCadastroAba::AbrirRegistro(const TDadosTipoMovimento& Registro) {
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    rgTipo->DefinirValor(Registro.Observacao);
}

TDadosTipoMovimento TfrmTipoMovimentoCadastroAba::Ler() const {
    return {edCodigo->text().trimmed(), edDescricao->text(), rgTipo->Valor()};
}

TfrmTipoMovimentoManutencaoAba::TfrmTipoMovimentoManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmTipoMovimentoManutencaoAba"));
    ColunasCodigoDescricao(*this);
}

TfrmTipoMovimentoManutencaoAba::~TfrmTipoMovimentoManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

void TfrmTipoMovimentoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                           bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioTipoMovimentoTipado>(*Conexao);
    IniciarListaComAba<TDadosTipoMovimento, TfrmTipoMovimentoCadastroAba>(
        *this, repositorio, PodeExportar, NovoTipoMovimento, PrepararTipoMovimento,
        IdentificarTipoMovimento, DescreverTipoMovimento);
}

TfrmTipoMovimentoManutencaoAba* TfrmTipoMovimentoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmTipoMovimentoManutencaoAba>(AOwner,
                                                                               kMenuTipoMovimento);
}

TfrmSecaoCadastroAba::TfrmSecaoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmSecaoCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = CampoCodigoRegistro(tbsDados);
    edDescricao = CampoTextoRegistro(tbsDados, "edDescricao", kLimiteDescricaoSecao);
    cbDepartamento = new TLookupCodigo(tbsDados);
    cbDepartamento->setObjectName(QStringLiteral("cbDepartamento"));
    edMensagem = new QPlainTextEdit(tbsDados);
    edMensagem->setObjectName(QStringLiteral("edMensagem"));
    edMensagem->setFixedHeight(80);
    edMensagem->setTabChangesFocus(true);
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QStringLiteral("Departamento *"), cbDepartamento);
    campos->addRow(QStringLiteral("Mensagem para documento fiscal"), edMensagem);
}

void TfrmSecaoCadastroAba::Abrir(const TRegistroSecao& Registro,
                                 const platform::db::MemoryTable& Origem) {
    cbDepartamento->Carregar(Origem);
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    edMensagem->setPlainText(Registro.Observacao);
    cbDepartamento->Selecionar(Registro.CodigoPai > 0 ? QVariant(Registro.CodigoPai) : QVariant());
    cbDepartamento->setEnabled(Registro.Codigo.isEmpty());
}

TRegistroSecao TfrmSecaoCadastroAba::Ler() const {
    TRegistroSecao r;
    r.Codigo = edCodigo->text().trimmed();
    r.Descricao = edDescricao->text();
    r.Observacao = edMensagem->toPlainText();
    r.CodigoPai = cbDepartamento->CodigoInteiro();
    return r;
}

TfrmSecaoManutencaoAba::TfrmSecaoManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmSecaoManutencaoAba"));
    ColunasCodigoDescricao(*this);
    Departamentos = new TPainelNavegacao(*this, QStringLiteral("Departamento"),
                                         QStringLiteral("gridDepartamentos"));
    connect(Departamentos, &TPainelNavegacao::selecaoAlterada, this,
            [this] { DepartamentoAlterado(); });
}

TfrmSecaoManutencaoAba::~TfrmSecaoManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

int TfrmSecaoManutencaoAba::DepartamentoSelecionado() const {
    return Departamentos->CodigoSelecionado().toInt();
}

bool TfrmSecaoManutencaoAba::RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const {
    if (Linha.Value(QStringLiteral("CODIGOPAI")).toInt() != DepartamentoSelecionado())
        return false;
    return !TemControleCadastro() || framework::TfrmBasicaManutencao::RegistroNoPeriodo(Linha);
}

void TfrmSecaoManutencaoAba::AntesAtualizar() {
    Departamentos->Recarregar([this](platform::db::MemoryTable& destino) {
        framework::CarregarIdentificacoesCadastro(
            *Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroDepartamentos()),
            destino);
    });
}

void TfrmSecaoManutencaoAba::DepartamentoAlterado() {
    if (TemControleCadastro() && !Departamentos->Carregando())
        ReaplicarBusca();
}

void TfrmSecaoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                   bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioSecaoRegistro>(*Conexao);
    IniciarListaComAbaAbertaPor<TRegistroSecao, TfrmSecaoCadastroAba>(
        *this, repositorio, PodeExportar, false,
        [this](TfrmSecaoCadastroAba& Aba, const TRegistroSecao& r) {
            Aba.Abrir(r, Departamentos->Tabela);
        },
        [this] { return NovaSecao(DepartamentoSelecionado()); }, PrepararSecao, IdentificarSecao,
        DescreverSecao, [this] { AntesAtualizar(); });
}

TfrmSecaoManutencaoAba* TfrmSecaoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmSecaoManutencaoAba>(AOwner, kMenuSecao);
}

}  // namespace registrations
