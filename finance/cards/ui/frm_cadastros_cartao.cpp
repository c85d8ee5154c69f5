/*
 * Qt screens for cards, card terminals and card financial companies, and a tab that links networks
 * received from the point of sale to a card. Each list screen opens its own connection, puts a
 * repository on it and hands a typed controller the callbacks that build an edit tab, read it
 * back, and create, validate and describe a record. The edit tabs only move data between a record
 * and their fields, Abrir or AbrirRegistro one way and Ler the other; saving is left to the
 * controller and repository. A list screen must release its controller before its connection goes,
 * which is what the destructors see to.
 */
#include "finance/cards/ui/frm_cadastros_cartao.h"

#include "finance/cards/store/rede_pendente.h"
#include "finance/cards/store/repositorios_cartao.h"
#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/store/repositorios_lugares.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QVBoxLayout>

namespace finance {

using framework::IEditorCadastro;
using framework::TAcaoCadastroSimples;
using framework::TControleCadastroTipado;
using framework::TMensagemControl;
using registrations::TEditorMoeda;
using registrations::TGrupoOpcoes;
using registrations::TLookupCodigo;

namespace {

// The length limit is applied while typing, so the user is stopped at the field before the
// validation rules run. The parent widget owns the field.
QLineEdit* CampoTexto(QWidget* pai, const char* nome, int limite) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(limite);
    return e;
}

// Disabled because the user doesn't choose the code. Ler still takes the text from it, so the
// record's code travels through the tab.
QLineEdit* CampoCodigo(QWidget* pai) {
    auto* e = CampoTexto(pai, "edCodigo", 10);
    e->setEnabled(false);
    e->setFixedWidth(80);
    return e;
}

TEditorMoeda* CampoMoeda(QWidget* pai, const char* nome) {
    auto* e = new TEditorMoeda(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setFixedWidth(120);
    return e;
}

TLookupCodigo* Lookup(QWidget* pai, const char* nome) {
    auto* e = new TLookupCodigo(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

// The list of the cards with the type's caption beside its letter.
class TRepositorioCartoesLista : public TRepositorioCartaoRegistro {
public:
    using TRepositorioCartaoRegistro::TRepositorioCartaoRegistro;
    // The caption is added only for the list, where the grid shows it as TIPO_NOME; a read of one
    // record keeps just the letter.
    QString ColunasAdicionais(bool Listagem) const override {
        QString s = TRepositorioCartaoRegistro::ColunasAdicionais(Listagem);
        // A letter other than D or C falls to the else and is shown as it is. The casts give the
        // captions a variable-length type instead of that of a fixed-length literal.
        if (Listagem)
            s += QString::fromUtf8(
                ", case CRT_TIPO when 'D' then cast('Débito' as varchar(10)) when 'C' then "
                "cast('Crédito' as varchar(10)) else CRT_TIPO end as TIPO_NOME");
        return s;
    }
};

}  // namespace

// ---- Cards ----

TfrmCartaoCadastroAba::TfrmCartaoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCartaoCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = CampoCodigo(tbsDados);
    edDescricao = CampoTexto(tbsDados, "edDescricao", kLimiteDescricaoCartao);
    edTerminal = Lookup(tbsDados, "edTerminal");
    edFinanceira = Lookup(tbsDados, "edFinanceira");
    edTaxaAdministrativa = CampoMoeda(tbsDados, "edTaxaAdministrativa");
    edMensalidade = CampoMoeda(tbsDados, "edMensalidade");
    edOutrasTaxas = CampoMoeda(tbsDados, "edOutrasTaxas");
    // Each option pairs the caption shown with the letter stored in CRT_TIPO, so Valor and
    // DefinirValor work with "D" and "C".
    rgTipo = new TGrupoOpcoes(QStringLiteral("Tipo *"),
                              {{QString::fromUtf8("Débito"), QStringLiteral("D")},
                               {QString::fromUtf8("Crédito"), QStringLiteral("C")}},
                              2, tbsDados);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QStringLiteral("Terminal"), edTerminal);
    campos->addRow(QStringLiteral("Financeira"), edFinanceira);
    campos->addRow(QStringLiteral("Taxa administrativa"), edTaxaAdministrativa);
    campos->addRow(QStringLiteral("Mensalidade"), edMensalidade);
    campos->addRow(QStringLiteral("Outras taxas"), edOutrasTaxas);
    campos->addRow(rgTipo);
}

void TfrmCartaoCadastroAba::Abrir(const TRegistroCartao& r,
                                  const platform::db::MemoryTable& Terminais,
                                  const platform::db::MemoryTable& Financeiras) {
    // The lookups get their rows before anything is selected, since Selecionar further down needs
    // the entry to be there.
    edTerminal->Carregar(Terminais);
    edFinanceira->Carregar(Financeiras);
    edCodigo->setText(r.Codigo);
    lbCodigo->setText(r.Codigo);
    edDescricao->setText(r.Descricao);
    edTaxaAdministrativa->DefinirValor(r.Valor);
    edMensalidade->DefinirValor(r.Cartao.Mensalidade);
    edOutrasTaxas->DefinirValor(r.Cartao.OutrasTaxas);
    rgTipo->DefinirValor(r.Cartao.Tipo);
    // A code of 0 means the card has no terminal, so nothing is selected; the company below
    // follows the same rule.
    if (r.Cartao.Terminal > 0)
        edTerminal->Selecionar(r.Cartao.Terminal);
    if (r.Cartao.Financeira > 0)
        edFinanceira->Selecionar(r.Cartao.Financeira);
}

// Builds a new record from the fields alone, so a value the tab doesn't show comes back as its
// default. Terminal and company codes that aren't positive are later stored as null by the
// repository.
TRegistroCartao TfrmCartaoCadastroAba::Ler() const {
    TRegistroCartao r;
    r.Codigo = edCodigo->text();
    r.Descricao = edDescricao->text();
    r.Valor = edTaxaAdministrativa->Valor();
    r.Cartao.Mensalidade = edMensalidade->Valor();
    r.Cartao.OutrasTaxas = edOutrasTaxas->Valor();
    r.Cartao.Tipo = rgTipo->Valor();
    r.Cartao.Terminal = edTerminal->CodigoInteiro();
    r.Cartao.Financeira = edFinanceira->CodigoInteiro();
    return r;
}

TfrmCartaoManutencaoAba::TfrmCartaoManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCartaoManutencaoAba"));
    // The three names ending in _NOME are aliases from the list query, not table columns. Renaming
    // one in ColunasAdicionais means renaming it here.
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 70},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 300},
                               {"TIPO_NOME", QStringLiteral("Tipo"), 90},
                               {"TERMINAL_NOME", QStringLiteral("Terminal"), 160},
                               {"FINANCEIRA_NOME", QStringLiteral("Financeira"), 260}});
    btnVincularRede = new QAction(QString::fromUtf8("Vincular rede do PDV"), this);
    btnVincularRede->setObjectName(QStringLiteral("btnVincularRede"));
    btnVincularRede->setToolTip(QString::fromUtf8("Vincular rede do PDV"));
    btnVincularRede->setStatusTip(
        QString::fromUtf8("Abre o vínculo entre o cartão e a rede do ponto de venda."));
    // insertAction puts the button before the refresh action. The toolbar and the menu share one
    // QAction, so hiding it in Abrir removes it from both.
    BarraFerramenta->insertAction(cad_Atualizar, btnVincularRede);
    men_Manutencao->addAction(btnVincularRede);
    // Qt doesn't support exceptions leaving a slot, so whatever VincularRede throws ends here as
    // an error message.
    connect(btnVincularRede, &QAction::triggered, this, [this] {
        try {
            VincularRede();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
}

// The controller holds a repository that works on *Conexao and callbacks that use this screen.
// Members of this class are destroyed before those of its base, so the controller is released here
// while the connection and the catalogs still exist.
TfrmCartaoManutencaoAba::~TfrmCartaoManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

// Fills the two tables that feed the edit tab's lookups. Abrir hands it to the controller as a
// callback, and the repository for the companies lives only for this one load.
void TfrmCartaoManutencaoAba::CarregarCatalogos() {
    framework::CarregarIdentificacoesCadastro(*Conexao, ConfiguracaoGravacaoTerminais(), Terminais);
    TRepositorioCartaoFinanceiraRegistro(*Conexao).Carregar(Financeiras);
}

void TfrmCartaoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                    bool PodeExportar) {
    // The base receives the permissions first, because PermiteAcaoCadastro is asked about them
    // just below.
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    // Only who may edit the cards links a network to one.
    btnVincularRede->setVisible(PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar));
    // The repository is built on a reference to this connection, so the connection comes first and
    // has to outlive it.
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    // The list variant rather than the plain repository, because the grid needs TIPO_NOME.
    auto repositorio = std::make_shared<TRepositorioCartoesLista>(*Conexao);
    registrations::IniciarControleLista<TRegistroCartao>(
        *this, std::make_unique<TControleCadastroTipado<TRegistroCartao>>(
                   *this, Lista, repositorio, PodeExportar, false,
                   [this](const TRegistroCartao& r) -> IEditorCadastro* {
                       // The tab is a child of this screen. If filling it fails, it is deleted at
                       // once; otherwise a half-filled tab would stay with the screen until that
                       // closes. The exception goes on to the caller.
                       auto* aba = new TfrmCartaoCadastroAba(this);
                       try {
                           aba->Abrir(r, Terminais, Financeiras);
                       } catch (...) {
                           delete aba;
                           throw;
                       }
                       return aba;
                   },
                   [](IEditorCadastro& e) { return dynamic_cast<TfrmCartaoCadastroAba&>(e).Ler(); },
                   CriarCartao, ValidarCartao, CartaoIdentificado, DescreverCartao,
                   [this] { CarregarCatalogos(); }));
}

TfrmCartaoManutencaoAba* TfrmCartaoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmCartaoManutencaoAba>(AOwner, kMenuCartao);
}

// Opens the linking tab in the place where a card would be edited. The confirm callback runs
// Vincular, and the close callback clears the mark and ends the tab.
void TfrmCartaoManutencaoAba::VincularRede() {
    // Linking follows the state of the edit action, so it does nothing while editing is disabled.
    // FRedePendente is set while a linking tab is open and keeps a second one from being opened.
    if (!PodeFechar() || !cad_Editar->isEnabled() || FRedePendente)
        return;
    auto* aba = new TfrmCartaoRedePendente(this);
    try {
        aba->Abrir();
        // Set only once the tab has loaded, so a failed load doesn't leave the screen marked as
        // busy.
        FRedePendente = aba;
        MostrarCadastro(
            aba, [aba] { aba->Vincular(); },
            [this] {
                // Cleared before the tab is ended, so the pointer never refers to a tab that is
                // already gone.
                FRedePendente = nullptr;
                EncerrarCadastro();
            });
    } catch (...) {
        // Covers a failure in loading as well as in showing the tab. The error goes on to the
        // button's handler, which shows it.
        FRedePendente = nullptr;
        delete aba;
        throw;
    }
}

// ---- Terminals ----

TfrmCartaoTerminalCadastroAba::TfrmCartaoTerminalCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCartaoTerminalCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = CampoCodigo(tbsDados);
    // The limit is the constant for terminals, which have a shorter description than cards.
    edDescricao = CampoTexto(tbsDados, "edDescricao", kLimiteDescricaoTerminal);
    edValor = CampoMoeda(tbsDados, "edValor");
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QStringLiteral("Valor do aluguel"), edValor);
}

// The code is shown both in the disabled field, from which Ler takes it, and in the label
// inherited from the base tab.
void TfrmCartaoTerminalCadastroAba::AbrirRegistro(const TDadosCartaoTerminal& r) {
    edCodigo->setText(r.Codigo);
    lbCodigo->setText(r.Codigo);
    edDescricao->setText(r.Descricao);
    edValor->DefinirValor(r.Valor);
}

// The values are matched by position, so their order must follow the declaration of the record:
// code, description, value. Only the code is trimmed here.
TDadosCartaoTerminal TfrmCartaoTerminalCadastroAba::Ler() const {
    return {edCodigo->text().trimmed(), edDescricao->text(), edValor->Valor()};
}

TfrmCartaoTerminalManutencaoAba::TfrmCartaoTerminalManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCartaoTerminalManutencaoAba"));
    // The rent isn't in the grid; it is seen and changed in the edit tab.
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 90},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 300}});
}

// The same order as in the card list: the controller is released before the connection it works
// on.
TfrmCartaoTerminalManutencaoAba::~TfrmCartaoTerminalManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

// Follows the steps of the card list, but a terminal refers to no other registry, so there is no
// callback for loading catalogs.
void TfrmCartaoTerminalManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                            bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioCartaoTerminalTipado>(*Conexao);
    registrations::IniciarControleLista<TDadosCartaoTerminal>(
        *this, std::make_unique<TControleCadastroTipado<TDadosCartaoTerminal>>(
                   *this, Lista, repositorio, PodeExportar, false,
                   [this](const TDadosCartaoTerminal& r) -> IEditorCadastro* {
                       auto* aba = new TfrmCartaoTerminalCadastroAba(this);
                       try {
                           aba->AbrirRegistro(r);
                       } catch (...) {
                           // A tab that couldn't be filled is removed here, as nobody else has
                           // received it yet.
                           delete aba;
                           throw;
                       }
                       return aba;
                   },
                   [](IEditorCadastro& e) {
                       // The cast is to a reference, so an editor of another type raises bad_cast
                       // instead of giving a null pointer.
                       return dynamic_cast<TfrmCartaoTerminalCadastroAba&>(e).Ler();
                   },
                   CriarTerminal, ValidarTerminal, TerminalIdentificado, DescreverTerminal));
}

TfrmCartaoTerminalManutencaoAba* TfrmCartaoTerminalManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmCartaoTerminalManutencaoAba>(
        AOwner, kMenuCartaoTerminal);
}

// ---- Financial companies ----

TfrmCartaoFinanceiraCadastroAba::TfrmCartaoFinanceiraCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCartaoFinanceiraCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = CampoCodigo(tbsDados);
    edRazaoSocial = CampoTexto(tbsDados, "edRazaoSocial", kLimiteDescricaoFinanceira);
    // Made directly instead of through CampoTexto because the input mask already fixes the length.
    edCNPJ = new QLineEdit(tbsDados);
    edCNPJ->setObjectName(QStringLiteral("edCNPJ"));
    // Only the digits are stored.
    edCNPJ->setInputMask(QStringLiteral("99.999.999/9999-99;_"));
    edCNPJ->setFixedWidth(160);
    // The limits of these fields match the rules, which refuse a state registration of 16
    // characters, a number of 11 and a complement of 61.
    edIE = CampoTexto(tbsDados, "edIE", 15);
    edUF = new QComboBox(tbsDados);
    edUF->setObjectName(QStringLiteral("edUF"));
    edUF->setFixedWidth(80);
    edMunicipio = Lookup(tbsDados, "edMunicipio");
    edEndereco = CampoTexto(tbsDados, "edEndereco", 60);
    edNumero = CampoTexto(tbsDados, "edNumero", 10);
    edComplemento = CampoTexto(tbsDados, "edComplemento", 60);
    edBairro = CampoTexto(tbsDados, "edBairro", 60);
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Razão social *"), edRazaoSocial);
    campos->addRow(QStringLiteral("CNPJ *"), edCNPJ);
    campos->addRow(QString::fromUtf8("Inscrição estadual *"), edIE);
    campos->addRow(QStringLiteral("UF"), edUF);
    campos->addRow(QString::fromUtf8("Município"), edMunicipio);
    campos->addRow(QString::fromUtf8("Endereço *"), edEndereco);
    campos->addRow(QString::fromUtf8("Número *"), edNumero);
    campos->addRow(QStringLiteral("Complemento"), edComplemento);
    campos->addRow(QStringLiteral("Bairro *"), edBairro);
    // From here on, each change of the UF's index rebuilds the city list, which is why Abrir
    // blocks the signal while it fills the box.
    connect(edUF, &QComboBox::currentIndexChanged, this, [this] { UFAlterada(); });
}

void TfrmCartaoFinanceiraCadastroAba::Abrir(const TRegistroCartaoFinanceira& r,
                                            const platform::db::MemoryTable& UFs,
                                            const platform::db::MemoryTable& Municipios) {
    // Only the address is kept, and UFAlterada reads the table again on each change of UF. The
    // table must outlive the tab; the list screen passes one it keeps itself.
    FMunicipios = &Municipios;
    {
        // Clearing the box and adding the first entry both change its index and would run
        // UFAlterada on a half-filled list.
        const QSignalBlocker bloqueio(edUF);
        edUF->clear();
        // Index 0 is the blank entry and stands for no UF.
        edUF->addItem(QString());
        // If the table has no CODIGO column the index is negative, the loop doesn't run and only
        // the blank entry is offered.
        const int c = UFs.FieldIndex(QStringLiteral("CODIGO"));
        for (int i = 0; c >= 0 && i < UFs.RecordCount(); ++i)
            edUF->addItem(UFs.ValueAt(i, c).toString().trimmed());
    }
    edCodigo->setText(r.Codigo);
    lbCodigo->setText(r.Codigo);
    edRazaoSocial->setText(r.Descricao);
    // The record holds bare digits and the mask adds the punctuation: 01425787000104 is shown as
    // 01.425.787/0001-04.
    edCNPJ->setText(r.FinanceiraCartao.CNPJ);
    edIE->setText(r.FinanceiraCartao.InscricaoEstadual);
    edEndereco->setText(r.FinanceiraCartao.Endereco);
    edNumero->setText(r.FinanceiraCartao.Numero);
    edComplemento->setText(r.FinanceiraCartao.Complemento);
    edBairro->setText(r.FinanceiraCartao.Bairro);
    {
        const QSignalBlocker bloqueio(edUF);
        // An empty UF goes straight to the blank entry. One that isn't in the list makes findText
        // return -1, which the next line also turns into the blank entry.
        const int uf = r.SiglaUF.isEmpty() ? 0 : edUF->findText(r.SiglaUF);
        edUF->setCurrentIndex(uf < 0 ? 0 : uf);
    }
    // Called by hand because the signal was blocked above. It has to run before the city is
    // selected, since it reloads the lookup with the cities of this UF.
    UFAlterada();
    if (r.FinanceiraCartao.CodigoMunicipio > 0)
        edMunicipio->Selecionar(r.FinanceiraCartao.CodigoMunicipio);
}

// Rebuilds the city lookup for the current UF. It runs on each change by the user and once from
// Abrir.
void TfrmCartaoFinanceiraCadastroAba::UFAlterada() {
    FSiglaUF = edUF->currentText().trimmed();
    // Starting from an empty table drops the previous filter, and leaves the lookup empty if Abrir
    // hasn't supplied the cities yet.
    MunicipiosFiltrados = platform::db::MemoryTable();
    if (FMunicipios) {
        // The filter is set on the tab's own table, because FMunicipios points to a constant one
        // that other tabs are given too.
        MunicipiosFiltrados = *FMunicipios;
        // Only the cities of the chosen UF; none without a UF.
        const QString uf = FSiglaUF;
        MunicipiosFiltrados.SetFilter([uf](const platform::db::MemoryRow& linha) {
            return !uf.isEmpty() &&
                   linha.Value(QStringLiteral("CID_UF")).toString().trimmed() == uf;
        });
        MunicipiosFiltrados.SetFiltered(true);
    }
    // Loaded only after the filter is on, so the lookup is given the cities of this UF alone.
    edMunicipio->Carregar(MunicipiosFiltrados);
    // A city can't be picked until there is a UF to pick it from.
    edMunicipio->setEnabled(!FSiglaUF.isEmpty());
}

TRegistroCartaoFinanceira TfrmCartaoFinanceiraCadastroAba::Ler() const {
    TRegistroCartaoFinanceira r;
    r.Codigo = edCodigo->text();
    r.Descricao = edRazaoSocial->text();
    r.SiglaUF = edUF->currentText().trimmed();
    // With the mask, text() includes the separators, so anything that isn't a digit is removed:
    // 01.425.787/0001-04 becomes 01425787000104. An untouched field holds separators only and
    // becomes empty, so the required-field rule can see that it is missing.
    QString cnpj = edCNPJ->text();
    cnpj.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    r.FinanceiraCartao.CNPJ = cnpj;
    r.FinanceiraCartao.InscricaoEstadual = edIE->text().trimmed();
    r.FinanceiraCartao.Endereco = edEndereco->text();
    r.FinanceiraCartao.Numero = edNumero->text();
    r.FinanceiraCartao.Complemento = edComplemento->text();
    r.FinanceiraCartao.Bairro = edBairro->text();
    r.FinanceiraCartao.CodigoMunicipio = edMunicipio->CodigoInteiro();
    return r;
}

TfrmCartaoFinanceiraManutencaoAba::TfrmCartaoFinanceiraManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCartaoFinanceiraManutencaoAba"));
    // Apart from the code and description, these are the table's own column names, as
    // ColunasAdicionais selects them. The UF is read with each row but has no column in the grid.
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 60},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 240},
                               {"CNPJ", QStringLiteral("CNPJ"), 120},
                               {"IE", QString::fromUtf8("Inscrição estadual"), 120},
                               {"COD_MUN", QString::fromUtf8("Código IBGE"), 90},
                               {"ENDERECO", QString::fromUtf8("Endereço"), 200},
                               {"NUMERO", QString::fromUtf8("Número"), 70},
                               {"COMPLE", QStringLiteral("Complemento"), 120},
                               {"BAIRRO", QStringLiteral("Bairro"), 140}});
}

// The repository refers to *Conexao and the callbacks use this screen's tables, so the controller
// goes first.
TfrmCartaoFinanceiraManutencaoAba::~TfrmCartaoFinanceiraManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

// The editor callback differs from those of the other lists: it may change the record before the
// tab shows it.
void TfrmCartaoFinanceiraManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                              bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioCartaoFinanceiraRegistro>(*Conexao);
    registrations::IniciarControleLista<TRegistroCartaoFinanceira>(
        *this, std::make_unique<TControleCadastroTipado<TRegistroCartaoFinanceira>>(
                   *this, Lista, repositorio, PodeExportar, false,
                   [this](const TRegistroCartaoFinanceira& r) -> IEditorCadastro* {
                       // A copy, since the record received is constant and the preset belongs only
                       // to what the tab shows.
                       TRegistroCartaoFinanceira inicial = r;
                       // A new company starts in the company's own UF and city.
                       if (inicial.Codigo.isEmpty()) {
                           // Looked up each time a new company is started, so a change to company
                           // 1 is seen without reopening the list. When no single city matches,
                           // the code is 0 and the tab opens with the UF chosen and the city
                           // empty.
                           const TLocalizacaoEmpresa l = LocalizacaoEmpresa(*Conexao);
                           inicial.SiglaUF = l.UF;
                           inicial.FinanceiraCartao.CodigoMunicipio = l.CodigoMunicipio;
                       }
                       auto* aba = new TfrmCartaoFinanceiraCadastroAba(this);
                       try {
                           aba->Abrir(inicial, UFs, Municipios);
                       } catch (...) {
                           // The tab is deleted when its data can't be shown, and the error goes
                           // on to the caller.
                           delete aba;
                           throw;
                       }
                       return aba;
                   },
                   [](IEditorCadastro& e) {
                       return dynamic_cast<TfrmCartaoFinanceiraCadastroAba&>(e).Ler();
                   },
                   CriarFinanceira, ValidarFinanceira, FinanceiraIdentificada, DescreverFinanceira,
                   [this] {
                       // Both tables are members because the tabs receive them by reference. The
                       // city table holds every UF's cities, and each tab filters its own.
                       registrations::TRepositorioUFRegistro(*Conexao).Carregar(UFs);
                       registrations::TRepositorioCidadeRegistro(*Conexao).Carregar(Municipios);
                   }));
}

TfrmCartaoFinanceiraManutencaoAba* TfrmCartaoFinanceiraManutencaoAba::AbrirPeloMenu(
    QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmCartaoFinanceiraManutencaoAba>(
        AOwner, kMenuCartaoFinanceira);
}

// ---- Pending networks of the point of sale ----

TfrmCartaoRedePendente::TfrmCartaoRedePendente(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCartaoRedePendente"));
    SetTudoMaisculo(false);
    auto* l = new QVBoxLayout(tbsDados);
    auto* aviso = new QLabel(
        QString::fromUtf8(
            "Vincule a rede recebida do PDV ao cadastro financeiro. Não refaça a cobrança."),
        tbsDados);
    aviso->setWordWrap(true);
    l->addWidget(aviso);
    // The grid is built on the Pendencias member, so later loads refill that same table and only
    // ask the grid to refresh.
    gridPendencias = new platform::ui::TGradeDados(Pendencias, tbsDados);
    gridPendencias->setObjectName(QStringLiteral("gridPendencias"));
    gridPendencias->DefinirColunas({{"MEIO", QStringLiteral("Meio"), 120},
                                    {"REDE", QStringLiteral("Rede"), 200},
                                    {"CNPJ", QStringLiteral("CNPJ"), 130},
                                    {"MOTIVO", QStringLiteral("Motivo"), 300}});
    gridPendencias->setMinimumHeight(180);
    l->addWidget(gridPendencias, 1);
    l->addWidget(new QLabel(QStringLiteral("Cadastro financeiro de destino"), tbsDados));
    edCartao = new QComboBox(tbsDados);
    edCartao->setObjectName(QStringLiteral("edCartao"));
    l->addWidget(edCartao);
    // The confirm button of the base tab is reused, with a caption that says what it does here.
    btConfirma->setText(QStringLiteral("Vincular"));
    btConfirma->setToolTip(QStringLiteral("Vincular rede"));
}

// Loads the cards once and the pending networks after them, because the last step decides about
// the button from both tables.
void TfrmCartaoRedePendente::Abrir() {
    DefinirTitulo(QStringLiteral("Redes de pagamento pendentes"), false);
    CarregarCartoesRede(Cartoes);
    edCartao->clear();
    // The blank first entry carries the code 0, so no card is chosen for the user in advance. The
    // entries after it carry the card's code as their data, which Vincular reads back.
    edCartao->addItem(QString(), 0);
    for (int i = 0; i < Cartoes.RecordCount(); ++i)
        edCartao->addItem(
            Cartoes.ValueAt(i, Cartoes.FieldIndex(QStringLiteral("DESCRICAO"))).toString(),
            Cartoes.ValueAt(i, Cartoes.FieldIndex(QStringLiteral("CRT_IDCARTAO"))));
    AtualizarPendencias();
}

// Runs when the tab opens and again after a saved link, so the grid and the button follow what is
// still pending.
void TfrmCartaoRedePendente::AtualizarPendencias() {
    CarregarRedesPendentes(Pendencias);
    gridPendencias->Recarregar();
    AtualizarVincular();
}

// The button needs a pending network, a card to link it to and no link whose outcome is in doubt.
void TfrmCartaoRedePendente::AtualizarVincular() {
    btConfirma->setEnabled(!FVinculoIncerto && !Pendencias.IsEmpty() && !Cartoes.IsEmpty());
}

// Links the current network of the grid to the chosen card. The network is identified by its MEIO
// and REDE together.
void TfrmCartaoRedePendente::Vincular() {
    // A negative record number means there is no current row to read from. The flag is tested
    // again here, so the method refuses by itself even if the button is not what called it.
    if (FVinculoIncerto || Pendencias.RecNo() < 0)
        return;
    // The card's code comes from the entry's data, not from its text; the blank entry gives 0.
    const int cartao = edCartao->currentData().toInt();
    const QString meio = Pendencias.Value(QStringLiteral("MEIO")).toString();
    const QString rede = Pendencias.Value(QStringLiteral("REDE")).toString();
    try {
        TVinculoRedeFireDAC vinculo;
        VincularRedePendente(vinculo, meio, rede, cartao);
    } catch (const EVinculoRedeIndeterminado& e) {
        // It isn't known whether the link was stored, so another try from this tab is blocked.
        // None of the methods here clears the flag, and AtualizarVincular respects it. Other
        // exceptions aren't caught, so after them the button stays usable.
        FVinculoIncerto = true;
        btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    // Reached only when the link went through. The list is read again before the message, so the
    // grid behind it is already up to date.
    AtualizarPendencias();
    TMensagemControl::ShowInformacao(QString::fromUtf8("Vínculo de rede"),
                                     QString::fromUtf8("Vínculo salvo. O PDV reenviará o cupom na "
                                                       "próxima sincronização. Não refaça a "
                                                       "cobrança."));
}

}  // namespace finance
