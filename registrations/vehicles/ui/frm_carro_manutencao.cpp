/*
 * Builds the vehicle register: a list of vehicles narrowed to the brand picked in a side panel,
 * and an editing tab for one vehicle. The list window owns the connection and the catalogue
 * tables; a tab keeps pointers to those tables and a callback that reloads them, so they must
 * outlive the tab. On the tab, a brand change empties and refills the model lookup, then refreshes
 * the action buttons. A flag silences the change handlers while lookups are being refilled. The
 * list's controller creates tabs, fills them and reads the edited record back from them.
 */
#include "registrations/vehicles/ui/frm_carro_manutencao.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "registrations/registries/core/identificacoes.h"
#include "registrations/registries/ui/editores_registro.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "registrations/registries/ui/painel_navegacao.h"
#include "registrations/vehicles/store/repositorios_carro.h"
#include "registrations/vehicles/ui/acoes_catalogo.h"
#include "registrations/vehicles/ui/frm_carro_modelo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace registrations {

using framework::IEditorCadastro;
using framework::TControleCadastroTipado;
using framework::TfrmBasicaManutencao;

namespace {

// QSpinBox clamps to its range, and its default maximum is 99, so without setRange a year such as
// 2010 would show as 99.
QSpinBox* CampoAno(QWidget* pai, const char* nome) {
    auto* e = new QSpinBox(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setRange(0, 9999);
    e->setFixedWidth(90);
    return e;
}

// The row of a lookup with its action buttons beside it.
QWidget* LinhaComAcoes(QWidget* pai, QWidget* Campo, QWidget* Acoes) {
    auto* linha = new QWidget(pai);
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Campo, 1);
    // The fuel row passes no buttons and gets the lookup alone.
    if (Acoes)
        l->addWidget(Acoes);
    return linha;
}

// The models of the brand (none without a brand).
void FiltrarModelos(platform::db::MemoryTable& Modelos, const int* Marca) {
    // The filter holds the address of the brand, not its value: after the brand changes a Refresh
    // is enough, but the int must live as long as the filter is used. With brand 2 only rows whose
    // CODIGOPAI is 2 pass; with 0 or -1 none do.
    Modelos.SetFilter([Marca](const platform::db::MemoryRow& r) {
        return *Marca > 0 && r.Value(QStringLiteral("CODIGOPAI")).toInt() == *Marca;
    });
    Modelos.SetFiltered(true);
}

}  // namespace

TfrmCarroCadastroAba::TfrmCarroCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCarroCadastroAba"));
    auto* campos = new QFormLayout(tbsDados);
    edPlaca = new QLineEdit(tbsDados);
    edPlaca->setObjectName(QStringLiteral("edPlaca"));
    edPlaca->setMaxLength(kLimitePlaca);
    edPlaca->setFixedWidth(110);
    edChassi = new QLineEdit(tbsDados);
    edChassi->setObjectName(QStringLiteral("edChassi"));
    edChassi->setMaxLength(kLimiteChassi);
    edChassi->setFixedWidth(200);
    const auto lookup = [this](const char* nome) {
        auto* c = new TLookupCodigo(tbsDados);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    cbMarca = lookup("cbMarca");
    cbModelo = lookup("cbModelo");
    cbCor = lookup("cbCor");
    cbCombustivel = lookup("cbCombustivel");
    AcoesMarca =
        NovasAcoesCatalogo(tbsDados, QStringLiteral("AcoesMarca"), QStringLiteral("marca"));
    AcoesModelo =
        NovasAcoesCatalogo(tbsDados, QStringLiteral("AcoesModelo"), QStringLiteral("modelo"));
    AcoesCor = NovasAcoesCatalogo(tbsDados, QStringLiteral("AcoesCor"), QStringLiteral("cor"));
    edAnoFabricacao = CampoAno(tbsDados, "edAnoFabricacao");
    edAnoModelo = CampoAno(tbsDados, "edAnoModelo");
    campos->addRow(QStringLiteral("Placa *"), edPlaca);
    campos->addRow(QStringLiteral("Chassi"), edChassi);
    campos->addRow(QStringLiteral("Marca *"), LinhaComAcoes(tbsDados, cbMarca, AcoesMarca));
    campos->addRow(QStringLiteral("Modelo *"), LinhaComAcoes(tbsDados, cbModelo, AcoesModelo));
    campos->addRow(QStringLiteral("Cor *"), LinhaComAcoes(tbsDados, cbCor, AcoesCor));
    campos->addRow(QString::fromUtf8("Combustível *"),
                   LinhaComAcoes(tbsDados, cbCombustivel, nullptr));
    campos->addRow(QString::fromUtf8("Ano de fabricação *"), edAnoFabricacao);
    campos->addRow(QStringLiteral("Ano do modelo *"), edAnoModelo);
    // Only a brand change alters what another lookup offers. Model and colour changes just refresh
    // the buttons, and fuel has no buttons, so it needs no handler.
    connect(cbMarca, &QComboBox::currentIndexChanged, this, [this] { MarcaAlterada(); });
    connect(cbModelo, &QComboBox::currentIndexChanged, this, [this] { ModeloAlterado(); });
    connect(cbCor, &QComboBox::currentIndexChanged, this, [this] { ModeloAlterado(); });
}

// The search button looks inside the tab: it drops down the lookup's own list instead of opening
// another window.
void TfrmCarroCadastroAba::Buscar(TLookupCodigo* Lista) {
    Lista->setFocus();
    Lista->showPopup();
}

// Catalogues are loaded first, then the brand is chosen, then the model, because each step depends
// on the one before. The tables are kept by address, so the caller must pass objects that outlive
// the tab.
void TfrmCarroCadastroAba::Abrir(const TRegistroCarro& Registro,
                                 const platform::db::MemoryTable& Marcas,
                                 const platform::db::MemoryTable& Modelos,
                                 const platform::db::MemoryTable& Cores,
                                 const platform::db::MemoryTable& Combustiveis, int MarcaInicial,
                                 std::function<void()> RecarregarCatalogos) {
    FModelos = &Modelos;
    FMarcas = &Marcas;
    FCores = &Cores;
    FCombustiveis = &Combustiveis;
    FRecarregarCatalogos = std::move(RecarregarCatalogos);

    AcoesMarca->Configurar(
        kMenuCarroMarca, [this] { Buscar(cbMarca); },
        [this] {
            // Code 0 means that nothing is selected, so there is no record to open.
            if (cbMarca->CodigoInteiro() > 0)
                TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmCarroMarcaManutencaoAba>(
                    window(), kMenuCarroMarca, cbMarca->CodigoInteiro());
        },
        [this] {
            // A null key opens the register on a new record.
            TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmCarroMarcaManutencaoAba>(
                window(), kMenuCarroMarca, QVariant());
        });
    AcoesCor->Configurar(
        kMenuCarroCor, [this] { Buscar(cbCor); },
        [this] {
            if (cbCor->CodigoInteiro() > 0)
                TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmCarroCorManutencaoAba>(
                    window(), kMenuCarroCor, cbCor->CodigoInteiro());
        },
        [this] {
            TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmCarroCorManutencaoAba>(
                window(), kMenuCarroCor, QVariant());
        });
    AcoesModelo->Configurar(
        kMenuCarroModelo, [this] { Buscar(cbModelo); },
        [this] {
            // The brand goes along with the model because model numbers are only unique within a
            // brand. FMarca is read at the click, not when the buttons are configured, so the
            // brand is the one chosen at that moment.
            TfrmCarroModeloManutencaoAba::AbrirPeloSeletor(window(), FMarca,
                                                           cbModelo->CodigoInteiro());
        },
        [this] { TfrmCarroModeloManutencaoAba::AbrirPeloSeletor(window(), FMarca, 0); });

    // Filling the lookups can move their index. The flag makes MarcaAlterada and ModeloAlterado
    // return early until everything they read has been loaded.
    FAtualizandoCatalogos = true;
    cbMarca->Carregar(Marcas);
    cbCor->Carregar(Cores);
    cbCombustivel->Carregar(Combustiveis);
    // The filter is set on the tab's own table, not on the list's, which other tabs also read.
    ModelosFiltrados = Modelos;
    FiltrarModelos(ModelosFiltrados, &FMarca);
    ModelosFiltrados.Open();
    FAtualizandoCatalogos = false;

    // The generic fields of the record carry vehicle data: Codigo is the plate and Descricao the
    // chassis.
    edPlaca->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edChassi->setText(Registro.Descricao);
    edAnoFabricacao->setValue(Registro.Veiculo.AnoFabricacao);
    edAnoModelo->setValue(Registro.Veiculo.AnoModelo);
    // A new vehicle has no brand and takes the one selected in the list: record 0 with initial 2
    // gives 2, while record 1 with initial 2 stays 1.
    const int marca = Registro.Veiculo.Marca > 0 ? Registro.Veiculo.Marca : MarcaInicial;
    FMarca = -1;  // the brand change below runs whatever the brand
    cbMarca->Selecionar(marca > 0 ? QVariant(marca) : QVariant());
    // Called directly because the combo box emits no signal when its index does not move. If the
    // signal did run the handler, this second pass finds the same brand and merely reloads the
    // models.
    MarcaAlterada();
    // Must come after the brand change, which empties the model and loads the list this code is
    // looked up in.
    if (Registro.Veiculo.Modelo > 0)
        cbModelo->Selecionar(Registro.Veiculo.Modelo);
    if (Registro.Veiculo.Cor > 0)
        cbCor->Selecionar(Registro.Veiculo.Cor);
    if (Registro.Veiculo.Combustivel > 0)
        cbCombustivel->Selecionar(Registro.Veiculo.Combustivel);
    ModeloAlterado();
}

// The inverse of Abrir. The plate loses surrounding spaces, the chassis is taken as typed, and a
// lookup with no choice yields 0.
TRegistroCarro TfrmCarroCadastroAba::Ler() const {
    TRegistroCarro r;
    r.Codigo = edPlaca->text().trimmed();
    r.Descricao = edChassi->text();
    r.Veiculo.Marca = cbMarca->CodigoInteiro();
    r.Veiculo.Modelo = cbModelo->CodigoInteiro();
    r.Veiculo.Cor = cbCor->CodigoInteiro();
    r.Veiculo.Combustivel = cbCombustivel->CodigoInteiro();
    r.Veiculo.AnoFabricacao = edAnoFabricacao->value();
    r.Veiculo.AnoModelo = edAnoModelo->value();
    return r;
}

// Refills the model lookup for the current FMarca and puts the chosen model back. The guard
// returns to its earlier value rather than to false, so a call made inside another guarded stretch
// does not lift that guard.
void TfrmCarroCadastroAba::CarregarModelos() {
    const QVariant modelo = cbModelo->Codigo();
    const bool antes = FAtualizandoCatalogos;
    FAtualizandoCatalogos = true;
    ModelosFiltrados.Refresh();
    cbModelo->Carregar(ModelosFiltrados);
    cbModelo->Selecionar(modelo);
    FAtualizandoCatalogos = antes;
}

// FMarca is the last brand handled; comparing with it tells a real change from a repeated call,
// which must keep the model.
void TfrmCarroCadastroAba::MarcaAlterada() {
    if (FAtualizandoCatalogos)
        return;
    const int marca = cbMarca->CodigoInteiro();
    if (marca != FMarca) {
        FMarca = marca;
        // Index 0 is the empty item. The model has to be dropped before CarregarModelos, which
        // reselects by number: UNO is model 1 of brand 1 and KA is model 1 of brand 2, so a kept 1
        // would silently turn UNO into KA.
        cbModelo->setCurrentIndex(0);
    }
    cbModelo->setEnabled(FMarca > 0);
    CarregarModelos();
    ModeloAlterado();
}

// Searching for or adding a model needs a brand, so that first argument depends on FMarca, while
// brands and colours have no such condition. The second argument tells whether the lookup holds a
// code.
void TfrmCarroCadastroAba::ModeloAlterado() {
    if (FAtualizandoCatalogos)
        return;
    AcoesMarca->AtualizarAcoes(true, FMarca > 0);
    AcoesCor->AtualizarAcoes(true, cbCor->CodigoInteiro() > 0);
    AcoesModelo->AtualizarAcoes(FMarca > 0, cbModelo->CodigoInteiro() > 0);
}

void TfrmCarroCadastroAba::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    if (FRecarregarCatalogos) {
        // The choices are saved before the reload because loading a lookup replaces its items.
        const QVariant marca = cbMarca->Codigo();
        const QVariant modelo = cbModelo->Codigo();
        const QVariant cor = cbCor->Codigo();
        const QVariant combustivel = cbCombustivel->Codigo();
        FAtualizandoCatalogos = true;
        try {
            // Refills the list's own tables, which the pointers used below then read.
            FRecarregarCatalogos();
            cbMarca->Carregar(*FMarcas);
            cbCor->Carregar(*FCores);
            cbCombustivel->Carregar(*FCombustiveis);
            ModelosFiltrados = *FModelos;
            FiltrarModelos(ModelosFiltrados, &FMarca);
            ModelosFiltrados.Open();
        } catch (const std::exception& e) {
            ExibirMensagem(
                QString::fromUtf8("Não foi possível atualizar os cadastros do veículo. ") +
                platform::db::ErrorText(e));
        }
        // Runs after a failed reload too, so the choices are put back either way. The guard is
        // still up, so selecting the brand does not reach MarcaAlterada and cannot empty the
        // model.
        cbMarca->Selecionar(marca);
        cbCor->Selecionar(cor);
        cbCombustivel->Selecionar(combustivel);
        ModelosFiltrados.Refresh();
        cbModelo->Carregar(ModelosFiltrados);
        cbModelo->Selecionar(modelo);
        FAtualizandoCatalogos = false;
    }
    // The handlers were silenced during the reload, so the buttons are brought up to date here.
    ModeloAlterado();
}

TfrmCarroManutencaoAba::TfrmCarroManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCarroManutencaoAba"));
    gridDados->DefinirColunas({{"CODIGO", QStringLiteral("Placa"), 90},
                               {"DESCRICAO", QStringLiteral("Chassi"), 160},
                               {"MARCA_NOME", QStringLiteral("Marca"), 130},
                               {"MODELO_NOME", QStringLiteral("Modelo"), 150},
                               {"COR_NOME", QStringLiteral("Cor"), 110},
                               {"ANO_FABRICACAO", QString::fromUtf8("Fabricação"), 80},
                               {"ANO_MODELO", QStringLiteral("Ano modelo"), 80}});
    Marcas = new TPainelNavegacao(*this, QString::fromUtf8("Marca do veículo"),
                                  QStringLiteral("gridMarcas"));
    connect(Marcas, &TPainelNavegacao::selecaoAlterada, this, [this] { MarcaAlterada(); });
}

// The controller is released here because Conexao and the catalogue tables are destroyed before
// the base class, and the controller's repository and callbacks refer to them.
TfrmCarroManutencaoAba::~TfrmCarroManutencaoAba() {
    AdotarControleCadastro(nullptr);
}

int TfrmCarroManutencaoAba::MarcaSelecionada() const {
    return Marcas->CodigoSelecionado().toInt();
}

// Decides whether a row is listed. With brand 2 selected a row of brand 1 is dropped, and with no
// brand every row is. The base class check is consulted only once a controller exists.
bool TfrmCarroManutencaoAba::RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const {
    const int marca = MarcaSelecionada();
    if (marca <= 0 || Linha.Value(QStringLiteral("ID_CARROMARCA")).toInt() != marca)
        return false;
    return !TemControleCadastro() || framework::TfrmBasicaManutencao::RegistroNoPeriodo(Linha);
}

// The selection can move while the panel reloads, and before the controller exists there is no
// search to repeat; both cases are ignored.
void TfrmCarroManutencaoAba::MarcaAlterada() {
    if (TemControleCadastro() && !Marcas->Carregando())
        ReaplicarBusca();
}

// All four loads run inside the panel's reload: brands go into the table the panel hands over, the
// others straight into this window's members. They run in sequence, so a load that throws skips
// those after it.
void TfrmCarroManutencaoAba::RecarregarCatalogos() {
    Marcas->Recarregar([this](platform::db::MemoryTable& destino) {
        framework::CarregarIdentificacoesCadastro(
            *Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroMarcasVeiculo()),
            destino);
        TRepositorioCarroModeloRegistro(*Conexao).Carregar(Modelos);
        framework::CarregarIdentificacoesCadastro(
            *Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroCoresVeiculo()),
            Cores);
        framework::CarregarIdentificacoesCadastro(
            *Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroCombustiveis()),
            Combustiveis);
    });
}

void TfrmCarroManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                   bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioCarroRegistro>(*Conexao);
    // The connection must exist before this point, since the repository is built on it. The
    // factory passes the window's tables by reference along with the brand selected at that
    // moment. The cast that reads the record back relies on the factory creating only this kind of
    // tab.
    IniciarControleLista<TRegistroCarro>(
        *this, std::make_unique<TControleCadastroTipado<TRegistroCarro>>(
                   *this, Lista, repositorio, PodeExportar, true,
                   [this](const TRegistroCarro& r) -> IEditorCadastro* {
                       auto* aba = new TfrmCarroCadastroAba(this);
                       aba->Abrir(r, Marcas->Tabela, Modelos, Cores, Combustiveis,
                                  MarcaSelecionada(), [this] { RecarregarCatalogos(); });
                       return aba;
                   },
                   [](IEditorCadastro& e) { return dynamic_cast<TfrmCarroCadastroAba&>(e).Ler(); },
                   [] { return TRegistroCarro{}; }, PrepararCarro, IdentificarCarro, DescricaoCarro,
                   [this] { RecarregarCatalogos(); }));
}

TfrmCarroManutencaoAba* TfrmCarroManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmCarroManutencaoAba>(AOwner, kMenuCarro);
}

// The list hides vehicles of other brands, so the plate's brand is looked up and selected first:
// BBB2222, stored with brand 2, selects brand 2.
TfrmCarroManutencaoAba* TfrmCarroManutencaoAba::AbrirPeloSeletor(QWidget* Janela,
                                                                 const QString& Placa) {
    const QString placa = Placa.trimmed();
    return TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmCarroManutencaoAba>(
        Janela, kMenuCarro, placa.isEmpty() ? QVariant() : QVariant(placa),
        [placa](TfrmCarroManutencaoAba* j) {
            // A new vehicle has no stored brand, so the panel's selection is left alone and
            // becomes the tab's initial brand.
            if (placa.isEmpty())
                return;
            platform::db::Query q(*j->Conexao);
            q.SetSQL(QStringLiteral("select ID_CARROMARCA from TB_CARRO where PLACA = :PLACA"));
            q.ParamByName("PLACA").SetAsString(placa);
            q.Open();
            // The value is taken before the query closes. An unknown plate gives no row, hence a
            // null, and the selection stays as it was.
            const QVariant marca = q.Eof() ? QVariant() : q.Fields(0).Value();
            q.Close();
            j->Conexao->Close();
            if (!marca.isNull())
                j->Marcas->Selecionar(marca.toInt());
        });
}

}  // namespace registrations
