/*
 * Shows states and cities as pairs of tabs, a list and an edit form. A list tab's Abrir opens a
 * connection, builds a repository on it and passes that to IniciarListaComAbaAbertaPor with the
 * functions that handle one record. The edit tab spreads a record over its fields, and Ler gathers
 * them into a new one. States are edited only, while cities are filtered by the state picked in a
 * side panel. AntesAtualizar refills that panel and the country table, which also feed the lookups
 * of the city form. Each list tab owns its connection, which has to outlive the controller working
 * through it.
 */
#include "registrations/registries/ui/frm_lugares.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "registrations/registries/core/identificacoes.h"
#include "registrations/registries/store/repositorios_lugares.h"
#include "registrations/registries/ui/editores_registro.h"
#include "registrations/registries/ui/painel_navegacao.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace registrations {

using framework::TAcaoCadastroSimples;

TfrmUFCadastroAba::TfrmUFCadastroAba(QWidget* parent) : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmUFCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = new QLineEdit(tbsDados);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    // Disabled for the user only: setText still fills it and Ler still reads it, so the letters
    // that identify the state come back unchanged. edIBGE works the same way.
    edCodigo->setEnabled(false);
    edCodigo->setFixedWidth(80);
    edDescricao = new QLineEdit(tbsDados);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->setMaxLength(kLimiteDescricaoUF);
    edIBGE = new QLineEdit(tbsDados);
    edIBGE->setObjectName(QStringLiteral("edIBGE"));
    edIBGE->setEnabled(false);
    edIBGE->setFixedWidth(80);
    edICMSInterestadual = new TEditorMoeda(tbsDados);
    edICMSInterno = new TEditorMoeda(tbsDados);
    edFCP = new TEditorMoeda(tbsDados);
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QStringLiteral("IBGE"), edIBGE);
    campos->addRow(QStringLiteral("ICMS interestadual (%)"), edICMSInterestadual);
    campos->addRow(QStringLiteral("ICMS interno (%)"), edICMSInterno);
    campos->addRow(QStringLiteral("FCP (%)"), edFCP);
}

// Fills exactly the fields that Ler reads, so a value added to one has to be added to the other or
// it is lost on the way back.
void TfrmUFCadastroAba::AbrirRegistro(const TRegistroUF& Registro) {
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    edIBGE->setText(QString::number(Registro.UnidadeFederativa.CodigoIBGE));
    edICMSInterestadual->DefinirValor(Registro.UnidadeFederativa.ICMSInterestadual);
    edICMSInterno->DefinirValor(Registro.UnidadeFederativa.ICMSInterno);
    edFCP->DefinirValor(Registro.UnidadeFederativa.FCP);
}

// Builds a fresh record from the fields. The description is passed on untrimmed, and an IBGE text
// that is not a number becomes 0, because toInt returns 0 on failure.
TRegistroUF TfrmUFCadastroAba::Ler() const {
    TRegistroUF r;
    r.Codigo = edCodigo->text().trimmed();
    r.Descricao = edDescricao->text();
    r.UnidadeFederativa.CodigoIBGE = edIBGE->text().trimmed().toInt();
    r.UnidadeFederativa.ICMSInterestadual = edICMSInterestadual->Valor();
    r.UnidadeFederativa.ICMSInterno = edICMSInterno->Valor();
    r.UnidadeFederativa.FCP = edFCP->Valor();
    return r;
}

TfrmUFManutencaoAba::TfrmUFManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmUFManutencaoAba"));
    // The CODIGO column is captioned UF because a state's code is its letters, not a number.
    gridDados->DefinirColunas(
        {{"CODIGO", QStringLiteral("UF"), 60}, {"DESCRICAO", QString::fromUtf8("Descrição"), 400}});
}

// Detaches the controller while Conexao still exists. Members are destroyed after this body and
// the base class after them, so leaving it to the base would let the controller outlive its
// connection.
TfrmUFManutencaoAba::~TfrmUFManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

void TfrmUFManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                bool PodeExportar) {
    // Starts from an empty set and copies at most the edit permission, so a user allowed to create
    // and delete still gets only editing here, and one without csEditar gets none of the three.
    framework::TPermissoesCadastroSimples soEditar;
    if (Permissoes.Contem(TAcaoCadastroSimples::csEditar))
        soEditar.Incluir(TAcaoCadastroSimples::csEditar);
    framework::TfrmBasicaManutencao::Abrir(soEditar, PodeExportar);
    // Hidden after the base Abrir, so that nothing it does to the buttons can show them again.
    cad_Novo->setVisible(false);
    cad_Excluir->setVisible(false);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioUFRegistro>(*Conexao);
    IniciarListaComAbaAbertaPor<TRegistroUF, TfrmUFCadastroAba>(
        *this, repositorio, PodeExportar, true,
        [](TfrmUFCadastroAba& Aba, const TRegistroUF& r) { Aba.AbrirRegistro(r); }, NovoUF,
        PrepararUF, IdentificarUF, DescreverUF);
}

// The qualified name is needed: this static method hides the base template of the same name.
TfrmUFManutencaoAba* TfrmUFManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmUFManutencaoAba>(AOwner, kMenuUF);
}

TfrmCidadeCadastroAba::TfrmCidadeCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCidadeCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = new QLineEdit(tbsDados);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edCodigo->setMaxLength(kLimiteCodigoCidade);
    edCodigo->setFixedWidth(100);
    edDescricao = new QLineEdit(tbsDados);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->setMaxLength(kLimiteDescricaoCidade);
    cbUF = new TLookupCodigo(tbsDados);
    cbUF->setObjectName(QStringLiteral("cbUF"));
    cbPais = new TLookupCodigo(tbsDados);
    cbPais->setObjectName(QStringLiteral("cbPais"));
    campos->addRow(QString::fromUtf8("Código IBGE *"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QStringLiteral("UF *"), cbUF);
    campos->addRow(QString::fromUtf8("País"), cbPais);
}

// Both lookups are loaded before anything is selected, since a code can only be found among
// entries already there. The tables come from the list tab, which keeps them current.
void TfrmCidadeCadastroAba::Abrir(const TRegistroCidade& Registro,
                                  const platform::db::MemoryTable& OrigemUFs,
                                  const platform::db::MemoryTable& OrigemPaises) {
    cbUF->Carregar(OrigemUFs);
    cbPais->Carregar(OrigemPaises);
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    cbUF->Selecionar(Registro.SiglaUF);
    // A country code of 0 or less means none and becomes an invalid QVariant, which clears the
    // choice; 55 is selected as 55.
    cbPais->Selecionar(Registro.CodigoPais > 0 ? QVariant(Registro.CodigoPais) : QVariant());
}

TRegistroCidade TfrmCidadeCadastroAba::Ler() const {
    TRegistroCidade r;
    r.Codigo = edCodigo->text().trimmed();
    bool ok = false;
    // Makes equal codes equal as text: " 0123 " is trimmed to "0123" and becomes "123". Empty or
    // non-numeric text fails the conversion and stays as typed, for later validation to see.
    const qint64 n = r.Codigo.toLongLong(&ok);
    if (ok)
        r.Codigo = QString::number(n);
    r.Descricao = edDescricao->text();
    r.SiglaUF = cbUF->Codigo().toString().trimmed();
    r.CodigoPais = cbPais->CodigoInteiro();
    return r;
}

TfrmCidadeManutencaoAba::TfrmCidadeManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCidadeManutencaoAba"));
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código IBGE"), 100},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 300},
                               {"CID_UF", QStringLiteral("UF"), 50},
                               {"PAIS_NOME", QString::fromUtf8("País"), 160}});
    UFs = new TPainelNavegacao(*this, QStringLiteral("UF"), QStringLiteral("gridUFs"));
    // Passing this as context ends the connection with the tab, so the lambda cannot run on a
    // destroyed object.
    connect(UFs, &TPainelNavegacao::selecaoAlterada, this, [this] { UFAlterado(); });
}

TfrmCidadeManutencaoAba::~TfrmCidadeManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

QString TfrmCidadeManutencaoAba::UFSelecionada() const {
    return UFs->CodigoSelecionado().toString().trimmed();
}

// Keeps a city only when its CID_UF, trimmed, equals the selected letters. With no state selected
// the letters are empty, so just rows with a blank CID_UF pass.
bool TfrmCidadeManutencaoAba::RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const {
    if (Linha.Value(QStringLiteral("CID_UF")).toString().trimmed() != UFSelecionada())
        return false;
    // The base filter is asked only once a controller exists; before that the state alone decides.
    return !TemControleCadastro() || framework::TfrmBasicaManutencao::RegistroNoPeriodo(Linha);
}

// Runs before the list is refreshed and needs Conexao to be open. States and countries are read in
// the same step, so the form's two lookups are renewed together.
void TfrmCidadeManutencaoAba::AntesAtualizar() {
    UFs->Recarregar([this](platform::db::MemoryTable& destino) {
        TRepositorioUFRegistro(*Conexao).Carregar(destino);
        framework::CarregarIdentificacoesCadastro(
            *Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroPaises()),
            Paises);
    });
}

// Refilling the panel can move its selection, so changes during Carregando are ignored; without a
// controller there is no list to search again.
void TfrmCidadeManutencaoAba::UFAlterado() {
    if (TemControleCadastro() && !UFs->Carregando())
        ReaplicarBusca();
}

void TfrmCidadeManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                    bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    // Opened before the list is started, because the refresh callback dereferences Conexao.
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioCidadeRegistro>(*Conexao);
    IniciarListaComAbaAbertaPor<TRegistroCidade, TfrmCidadeCadastroAba>(
        *this, repositorio, PodeExportar, false,
        [this](TfrmCidadeCadastroAba& Aba, const TRegistroCidade& r) {
            // Table members are read when a form opens, not when the lambda is made, so it sees
            // the latest reload. In the same way, a new city starts with the state selected at
            // that moment.
            Aba.Abrir(r, UFs->Tabela, Paises);
        },
        [this] { return NovaCidade(UFSelecionada()); }, PrepararCidade, IdentificarCidade,
        DescreverCidade, [this] { AntesAtualizar(); });
}

TfrmCidadeManutencaoAba* TfrmCidadeManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmCidadeManutencaoAba>(AOwner, kMenuCidade);
}

}  // namespace registrations
