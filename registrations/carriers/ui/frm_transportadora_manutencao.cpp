/*
 * Gives the program its carrier windows: the list with its embedded edit tab, a modal search
 * dialog, and a selector frame that is handed the functions to open both. All three get their rows
 * through CarregarListaTransportadoras. A version number kept under the list's title connects
 * them: the list raises it after a change, and the selector receives the function that reads it.
 * The search loads its rows once, before it is shown, and from then on filters them in memory.
 */
#include "registrations/carriers/ui/frm_transportadora_manutencao.h"

#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/cadastro/core/versao_lista_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/net/cep_service.h"
#include "platform/ui/grade_dados.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace registrations {

using framework::TMensagemControl;

// The title is the key of the counter, so reading and raising must use the same constant or a
// change would go unnoticed.
std::uint64_t VersaoListaTransportadoras() {
    return framework::VersaoListaCadastro(kTituloTransportadoras);
}

// Returns the result of the increment; saving one carrier raises the version by exactly one.
std::uint64_t IncrementarVersaoListaTransportadoras() {
    return framework::IncrementarVersaoListaCadastro(kTituloTransportadoras);
}

// Keeps an unknown result apart from a failure, because the commit may have gone through even
// though no answer came back. A failed save leaves the switch and ends as ccRejeitada, as would a
// value outside the enumeration. There is no default branch, so a compiler can warn when a new
// state is not handled.
framework::TConfirmacaoCadastro ConfirmacaoDe(const TResultadoGravacaoTransportadora& r) {
    switch (r.Estado) {
        case TEstadoGravacaoTransportadora::gtConfirmada:
            return framework::TConfirmacaoCadastro::ccConfirmada;
        case TEstadoGravacaoTransportadora::gtIndeterminada:
            return framework::TConfirmacaoCadastro::ccIndeterminada;
        case TEstadoGravacaoTransportadora::gtFalhou:
            break;
    }
    return framework::TConfirmacaoCadastro::ccRejeitada;
}

// The base receives, by position, the list's title, the key column, the question asked before a
// deletion and the text for a carrier that is gone. No rows are read here; that starts with Abrir.
TfrmTransportadoraManutencao::TfrmTransportadoraManutencao(QWidget* parent)
    : TfrmListaCadastroEndereco(parent,
                                {kTituloTransportadoras, QStringLiteral("TRA_IDTRANSPORTADORA"),
                                 QString::fromUtf8("Excluir a transportadora e seus veículos?"),
                                 QString::fromUtf8("A transportadora já não está disponível.")}) {
    setObjectName(QStringLiteral("frmTransportadoraManutencao"));
    setWindowTitle(kTituloTransportadoras);
    // The names must be columns that CarregarListaTransportadoras delivers. Their order matters
    // too, because Abrir sorts by position.
    gridDados->DefinirColunas({{"TRA_IDTRANSPORTADORA", QString::fromUtf8("Código"), 70},
                               {"TRA_RAZAOSOCIAL", QString::fromUtf8("Razão Social"), 300},
                               {"TRA_CNPJCPF", QStringLiteral("CNPJ / CPF"), 140},
                               {"TRA_FONE", QStringLiteral("Fone"), 110},
                               {"TRA_ENDCIDADE", QStringLiteral("Cidade"), 200},
                               {"TRA_ENDUF", QStringLiteral("UF"), 40}});
}

void TfrmTransportadoraManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                         bool PodeExportar) {
    using framework::TCampoBusca;
    using framework::TModoBusca;
    // The code is compared as a whole number, the name and document by any part of them. Typing 12
    // therefore matches code 12 but not code 120, while a document that contains 12 matches as
    // well.
    AbrirLista(
        Permissoes, PodeExportar, kTituloTransportadoras,
        QString::fromUtf8("Buscar por código, razão social ou CNPJ/CPF"),
        {TCampoBusca::Criar(QStringLiteral("TRA_IDTRANSPORTADORA"), QString::fromUtf8("Código"),
                            TModoBusca::bmInteiroExato, QString(), true)
             .EmDestaque(),
         TCampoBusca::Criar(QStringLiteral("TRA_RAZAOSOCIAL"), QString::fromUtf8("Razão social"),
                            TModoBusca::bmContem, QString(), true)
             .EmDestaque(),
         TCampoBusca::Criar(QStringLiteral("TRA_CNPJCPF"), QStringLiteral("CNPJ/CPF"),
                            TModoBusca::bmContem, QString(), true)});
    // Zero is a position in the constructor's column list, that is, the code. Putting another
    // column first would change the initial order.
    gridDados->Ordenar(0);
}

void TfrmTransportadoraManutencao::CarregarLista(platform::db::Connection& Conexao,
                                                 platform::db::MemoryTable& Destino) {
    CarregarListaTransportadoras(Conexao, Destino);
}

// Raises the shared version, so that a selector holding an older one can tell that its carriers
// are out of date.
void TfrmTransportadoraManutencao::ListaAlterada() {
    IncrementarVersaoListaTransportadoras();
}

TfrmTransportadoraBusca::TfrmTransportadoraBusca(QWidget* parent)
    : framework::TfrmBasicaBusca(parent) {
    setObjectName(QStringLiteral("frmTransportadoraBusca"));
    setWindowTitle(QStringLiteral("Buscar transportadora"));
    lbDescTela->setText(QStringLiteral("Buscar transportadora"));
    edtBusca = new QLineEdit(pnCorpo);
    edtBusca->setObjectName(QStringLiteral("edtBusca"));
    edtBusca->setPlaceholderText(QString::fromUtf8("Código ou razão social"));
    // Position 0 puts the search box above what the base has already placed in the body. The cast
    // relies on that layout being a QVBoxLayout; with another kind it would give null.
    qobject_cast<QVBoxLayout*>(pnCorpo->layout())->insertWidget(0, edtBusca);
    gridDados->DefinirColunas({{"TRA_IDTRANSPORTADORA", QString::fromUtf8("Código"), 70},
                               {"TRA_RAZAOSOCIAL", QString::fromUtf8("Razão social"), 380}});
    lbGradeVazia->setText(QStringLiteral("Nenhuma transportadora encontrada"));
    using framework::TCampoBusca;
    using framework::TModoBusca;
    // Must exist before the signal below is connected, since FiltrarTexto uses it without a check.
    // Unlike the list, this search does not look at the document.
    FBusca = std::make_unique<framework::TBuscaDataset>(QVector<TCampoBusca>{
        TCampoBusca::Criar(QStringLiteral("TRA_IDTRANSPORTADORA"), QString::fromUtf8("Código"),
                           TModoBusca::bmInteiroExato, QString(), true),
        TCampoBusca::Criar(QStringLiteral("TRA_RAZAOSOCIAL"), QString::fromUtf8("Razão social"),
                           TModoBusca::bmContem, QString(), true)});
    connect(edtBusca, &QLineEdit::textChanged, this, [this](const QString& t) { FiltrarTexto(t); });
    resize(560, 440);
}

// Defined here because the header merely declares the types of the two unique_ptr members, and
// deleting them needs the full definitions.
TfrmTransportadoraBusca::~TfrmTransportadoraBusca() = default;

void TfrmTransportadoraBusca::Carregar() {
    FConexao = framework::CriarConexaoTransacional(framework::kDefinicaoConexao);
    CarregarListaTransportadoras(*FConexao, Dados);
    // The filter asks FBusca again for each row it tests, so a new text needs no new filter. The
    // inner lambda borrows the row just for the duration of that call.
    Dados.SetFilter([this](const platform::db::MemoryRow& linha) {
        return FBusca->Aceita([&linha](const QString& campo) { return linha.Value(campo); });
    });
    Dados.First();
    DadosAlterados();
}

// Blank text turns the filter off and brings all rows back without a query. Going from "rap" to
// "rapi" leaves the filter on as before, so Refresh is what applies the new text. The cursor then
// moves to the first row, as the previous one may have been filtered out.
void TfrmTransportadoraBusca::FiltrarTexto(const QString& Texto) {
    FBusca->DefinirTexto(Texto);
    Dados.SetFiltered(!Texto.trimmed().isEmpty());
    Dados.Refresh();
    Dados.First();
    DadosAlterados();
}

// Loading happens before exec, so a failure shows a message and no empty dialog. The caller gets 0
// for a failure and for a cancel alike and cannot tell them apart.
int TfrmTransportadoraBusca::Selecionar(QWidget* Proprietario) {
    TfrmTransportadoraBusca janela(Proprietario);
    try {
        janela.Carregar();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(
            QString::fromUtf8("Não foi possível carregar as transportadoras: ") +
            platform::db::ErrorText(e));
        return 0;
    }
    if (janela.exec() != QDialog::Accepted)
        return 0;
    return janela.FCodigo;
}

// Without a selected row the click does nothing and the dialog stays open. The code has to be
// stored before the base handler runs, because Selecionar reads it once the dialog has been
// accepted.
void TfrmTransportadoraBusca::btConfirmaClick() {
    if (!TemRegistroSelecionado())
        return;
    FCodigo = Dados.Value(QStringLiteral("TRA_IDTRANSPORTADORA")).toInt();
    FRetorno = FCodigo;
    framework::TfrmBasicaBusca::btConfirmaClick();
}

// The frame adds no behaviour of its own, just this record, read by position: names and columns
// first, then the functions for the version, the search, the list window and the loading.
TfraSeletorTransportadora::TfraSeletorTransportadora(QWidget* parent)
    : TfraSeletorRegistro(
          parent,
          {QStringLiteral("fraSeletorTransportadora"), QStringLiteral("transportadora"),
           QStringLiteral("TRA_IDTRANSPORTADORA"), QStringLiteral("TRA_RAZAOSOCIAL"),
           kMenuTransportadoras, &VersaoListaTransportadoras, &TfrmTransportadoraBusca::Selecionar,
           &TfrmTransportadoraManutencao::AbrirPeloSeletor, &CarregarListaTransportadoras}) {}

void TfraSeletorTransportadora::ConfigurarTransportadora(platform::db::MemoryTable* Fonte,
                                                         const QString& Campo,
                                                         framework::TNotificacao SelecaoAlterada) {
    // The callback is moved on, so it must not be used here afterwards.
    ConfigurarLista(Fonte, Campo, std::move(SelecaoAlterada));
}

}  // namespace registrations
