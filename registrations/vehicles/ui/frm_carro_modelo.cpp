/*
 * Runs the vehicle model register as two tabs: a list filtered by the brand picked in a side
 * panel, and an editor for one model. The list tab owns the connection and the brand table. The
 * editors it opens read that same table and call back into the list to reload it. Opening the list
 * creates the connection, then the repository on it, then the controller that ties editor,
 * validation and reload together. A change of brand only reapplies the filter, and a new model
 * starts with the brand selected at that moment.
 */
#include "registrations/vehicles/ui/frm_carro_modelo.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "registrations/registries/core/identificacoes.h"
#include "registrations/registries/ui/editores_registro.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "registrations/registries/ui/painel_navegacao.h"
#include "registrations/vehicles/store/repositorios_carro.h"
#include "registrations/vehicles/ui/acoes_catalogo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace registrations {

using framework::IEditorCadastro;
using framework::TControleCadastroTipado;
using framework::TfrmBasicaManutencao;

TfrmCarroModeloCadastroAba::TfrmCarroModeloCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCarroModeloCadastroAba"));
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = new QLineEdit(tbsDados);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    // Shown but never typed in. Ler still reads the number back from this field, so its text is
    // what tells a stored model from a new one.
    edCodigo->setReadOnly(true);
    edCodigo->setFocusPolicy(Qt::NoFocus);
    edCodigo->setFixedWidth(80);
    edDescricao = new QLineEdit(tbsDados);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->setMaxLength(kLimiteDescricaoCarroModelo);
    cbMarca = new TLookupCodigo(tbsDados);
    cbMarca->setObjectName(QStringLiteral("cbMarca"));
    AcoesMarca =
        NovasAcoesCatalogo(tbsDados, QStringLiteral("AcoesMarca"), QStringLiteral("marca"));
    auto* linha = new QWidget(tbsDados);
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(cbMarca, 1);
    l->addWidget(AcoesMarca);
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QString::fromUtf8("Marca do veículo *"), linha);
    // Connected last because the handler uses AcoesMarca as well as cbMarca, so both must exist
    // before an index change can arrive.
    connect(cbMarca, &QComboBox::currentIndexChanged, this, [this] { AtualizarAcoesMarca(); });
}

void TfrmCarroModeloCadastroAba::Abrir(const TRegistroCarroModelo& Registro,
                                       const platform::db::MemoryTable& Origem,
                                       std::function<void()> RecarregarMarcas) {
    // Only the address is kept, so the table must outlive this tab. The list passes its own brand
    // table, which later reloads refill in place.
    FOrigem = &Origem;
    FRecarregarMarcas = std::move(RecarregarMarcas);
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    cbMarca->Carregar(Origem);
    // A parent code of 0 becomes a null QVariant, meaning no brand chosen, instead of a search for
    // brand 0.
    cbMarca->Selecionar(Registro.CodigoPai > 0 ? QVariant(Registro.CodigoPai) : QVariant());
    // The brand can be chosen only while the number is blank. A stored model, say number 12, keeps
    // its brand.
    cbMarca->setEnabled(Registro.Codigo.trimmed().isEmpty());
    AcoesMarca->Configurar(
        kMenuCarroMarca,
        [this] {
            cbMarca->setFocus();
            cbMarca->showPopup();
        },
        [this] {
            // With no brand chosen the code is not above 0 and there is no record to open, so the
            // action does nothing.
            if (cbMarca->CodigoInteiro() > 0)
                TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmCarroMarcaManutencaoAba>(
                    window(), kMenuCarroMarca, cbMarca->CodigoInteiro());
        },
        [this] {
            TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmCarroMarcaManutencaoAba>(
                window(), kMenuCarroMarca, QVariant());
        });
    // Called directly because enabling or disabling the combo emits no index change, and selecting
    // the index already current emits none either.
    AtualizarAcoesMarca();
}

void TfrmCarroModeloCadastroAba::AtualizarAcoesMarca() {
    AcoesMarca->AtualizarAcoes(cbMarca->isEnabled(), cbMarca->CodigoInteiro() > 0);
}

TRegistroCarroModelo TfrmCarroModeloCadastroAba::Ler() const {
    TRegistroCarroModelo r;
    r.Codigo = edCodigo->text().trimmed();
    r.Descricao = edDescricao->text();
    r.CodigoPai = cbMarca->CodigoInteiro();
    return r;
}

void TfrmCarroModeloCadastroAba::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    if (!FRecarregarMarcas || !FOrigem)
        return;
    // Taken before the reload because Carregar refills the combo. It is put back below even when
    // the reload fails, so the user's choice does not depend on the reload succeeding.
    const QVariant marca = cbMarca->Codigo();
    try {
        FRecarregarMarcas();
        cbMarca->Carregar(*FOrigem);
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Falha ao atualizar a lista de marcas. ") +
                       platform::db::ErrorText(e));
    }
    cbMarca->Selecionar(marca);
    AtualizarAcoesMarca();
}

TfrmCarroModeloManutencaoAba::TfrmCarroModeloManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCarroModeloManutencaoAba"));
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 90},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 400}});
    Marcas = new TPainelNavegacao(*this, QString::fromUtf8("Marca do veículo"),
                                  QStringLiteral("gridMarcas"));
    connect(Marcas, &TPainelNavegacao::selecaoAlterada, this, [this] { MarcaAlterada(); });
}

TfrmCarroModeloManutencaoAba::~TfrmCarroModeloManutencaoAba() {
    // Done here and not left to the base destructor, which runs after Conexao is destroyed. The
    // controller was given a repository built on that connection and callbacks that capture this
    // tab.
    AdotarControleCadastro(nullptr);
}

int TfrmCarroModeloManutencaoAba::MarcaSelecionada() const {
    return Marcas->CodigoSelecionado().toInt();
}

bool TfrmCarroModeloManutencaoAba::RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const {
    const int marca = MarcaSelecionada();
    // Without a brand no row passes, so the list stays empty until one is selected. With brand 3
    // selected, a row whose CODIGOPAI is 5 is dropped before the base filter is asked.
    if (marca <= 0 || Linha.Value(QStringLiteral("CODIGOPAI")).toInt() != marca)
        return false;
    return !TemControleCadastro() || framework::TfrmBasicaManutencao::RegistroNoPeriodo(Linha);
}

void TfrmCarroModeloManutencaoAba::MarcaAlterada() {
    // Selection changes that come while the panel is still loading are ignored, as are those
    // before the controller exists. Otherwise a reload would filter the list on a passing
    // selection.
    if (TemControleCadastro() && !Marcas->Carregando())
        ReaplicarBusca();
}

void TfrmCarroModeloManutencaoAba::RecarregarMarcas() {
    Marcas->Recarregar([this](platform::db::MemoryTable& destino) {
        framework::CarregarIdentificacoesCadastro(
            *Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroMarcasVeiculo()),
            destino);
    });
}

void TfrmCarroModeloManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                         bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    // Must exist before the repository, which is built on *Conexao, and before RecarregarMarcas,
    // which dereferences it.
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioCarroModeloRegistro>(*Conexao);
    IniciarControleLista<TRegistroCarroModelo>(
        *this,
        std::make_unique<TControleCadastroTipado<TRegistroCarroModelo>>(
            *this, Lista, repositorio, PodeExportar, false,
            [this](const TRegistroCarroModelo& r) -> IEditorCadastro* {
                auto* aba = new TfrmCarroModeloCadastroAba(this);
                // The editor receives the panel's table itself, so when it asks for a reload its
                // own combo can be refilled from the new rows.
                aba->Abrir(r, Marcas->Tabela, [this] { RecarregarMarcas(); });
                return aba;
            },
            [](IEditorCadastro& e) { return dynamic_cast<TfrmCarroModeloCadastroAba&>(e).Ler(); },
            [this] { return NovoCarroModelo(MarcaSelecionada()); }, ValidarCarroModelo,
            IdentificarCarroModelo, DescreverCarroModelo, [this] { RecarregarMarcas(); }));
}

TfrmCarroModeloManutencaoAba* TfrmCarroModeloManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmCarroModeloManutencaoAba>(AOwner,
                                                                             kMenuCarroModelo);
}

TfrmCarroModeloManutencaoAba* TfrmCarroModeloManutencaoAba::AbrirPeloSeletor(QWidget* Janela,
                                                                             int Marca,
                                                                             int Modelo) {
    if (Marca <= 0)
        return nullptr;
    // With Marca 3 and Modelo 0 the key is a null QVariant, which asks for a new record. With
    // Modelo 8 it asks for record 8.
    return TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmCarroModeloManutencaoAba>(
        Janela, kMenuCarroModelo, Modelo > 0 ? QVariant(Modelo) : QVariant(),
        [Marca](TfrmCarroModeloManutencaoAba* j) {
            // Reloaded before selecting, so that a brand stored after the panel was last filled
            // can be found.
            j->RecarregarMarcas();
            j->Marcas->Selecionar(Marca);
        });
}

}  // namespace registrations
