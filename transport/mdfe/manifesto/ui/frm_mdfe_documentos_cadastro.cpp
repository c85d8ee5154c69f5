/*
 * Builds the tab that links document keys to a manifest and drives one editing session over them.
 * Abrir replaces the session, fills the municipality lookup and the key completer and shows the
 * session's list. Including and removing go to the session first, and then ExibirLista rebuilds
 * the grid's own copy, so the session decides what is shown. Confirmar hands everything to the
 * session at once. The handlers do nothing while there is no session.
 */
#include "transport/mdfe/manifesto/ui/frm_mdfe_documentos_cadastro.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/completar_sem_acentos.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/store/sessao_documentos_mdfe.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_lista_editor.h"

#include <QCompleter>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace transport {

namespace msg = mensagens_documentos_tela_mdfe;

TfrmMDFeDocumentosCadastro::TfrmMDFeDocumentosCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmMDFeDocumentosCadastro"));
    setWindowTitle(QStringLiteral("Documentos vinculados"));
    auto* raiz = new QVBoxLayout(tbsDados);
    pnDocumentos = new QWidget(tbsDados);
    pnDocumentos->setObjectName(QStringLiteral("pnDocumentos"));
    auto* linha = new QHBoxLayout(pnDocumentos);
    linha->setContentsMargins(0, 0, 0, 0);
    edMunicipio = new platform::ui::TComboColunas(pnDocumentos);
    edMunicipio->setObjectName(QStringLiteral("edMunicipio"));
    edMunicipio->DefinirColunas({QString::fromUtf8("Município"), QStringLiteral("UF")});
    platform::ui::CompletarSemAcentos(*edMunicipio);
    edMunicipio->setMinimumWidth(240);
    CampoRotulado(linha, QString::fromUtf8("Município de descarregamento *"), edMunicipio, 2);
    edChave = new QLineEdit(pnDocumentos);
    edChave->setObjectName(QStringLiteral("edChave"));
    edChave->setMaxLength(44);
    edChave->setMinimumWidth(340);
    CampoRotulado(linha, QStringLiteral("Chave de acesso *"), edChave, 3);
    auto* botoes = new QVBoxLayout;
    botoes->addStretch(1);
    auto* fila = new QHBoxLayout;
    btIncluir = new QPushButton(QStringLiteral("Incluir"), pnDocumentos);
    btIncluir->setObjectName(QStringLiteral("btIncluir"));
    btIncluir->setToolTip(QStringLiteral("Vincular a chave ao manifesto"));
    btExcluir = new QPushButton(QStringLiteral("Excluir"), pnDocumentos);
    btExcluir->setObjectName(QStringLiteral("btExcluir"));
    btExcluir->setToolTip(QString::fromUtf8("Remover o vínculo selecionado"));
    fila->addWidget(btIncluir);
    fila->addWidget(btExcluir);
    botoes->addLayout(fila);
    linha->addLayout(botoes);
    raiz->addWidget(pnDocumentos);

    // These definitions are also the copy plan of ExibirLista, which looks up each one by name in
    // the session's list. A column added here must exist there under the same name. They are added
    // before Open and before the grid is built on the table.
    FDocumentos.AddField(
        platform::db::MakeField(QStringLiteral("ID_CHAVE"), platform::db::FieldType::VarChar, 50));
    FDocumentos.AddField(platform::db::MakeField(QStringLiteral("lookCidade"),
                                                 platform::db::FieldType::VarChar, 50));
    FDocumentos.AddField(platform::db::MakeField(QStringLiteral("ID_CIDADES_UF"),
                                                 platform::db::FieldType::VarChar, 2));
    FDocumentos.AddField(platform::db::MakeField(QStringLiteral("ID_CIDADES_IBGE"),
                                                 platform::db::FieldType::Integer));
    FDocumentos.Open();
    grdDocumentos =
        GradeSimples(FDocumentos, tbsDados, QStringLiteral("grdDocumentos"),
                     {{"ID_CHAVE", "Chave de acesso", 330},
                      {"lookCidade", QString::fromUtf8("Município de descarregamento"), 240},
                      {"ID_CIDADES_UF", "UF", 40}});
    raiz->addWidget(grdDocumentos, 1);
    setTabOrder(edMunicipio, edChave);
    setTabOrder(edChave, btIncluir);
    setTabOrder(btIncluir, btExcluir);

    connect(btIncluir, &QPushButton::clicked, this, [this] { btIncluirClick(); });
    connect(btExcluir, &QPushButton::clicked, this, [this] { btExcluirClick(); });
    // Enter in the key field takes the same path as the button. A successful inclusion clears the
    // field and keeps the focus there, so keys can be entered one after another.
    connect(edChave, &QLineEdit::returnPressed, this, [this] { btIncluirClick(); });
    connect(grdDocumentos, &platform::ui::TGradeDados::registroFocado, this,
            [this](int, int) { DocumentosDataChange(); });
    ConfigurarAcoes(
        [this] {
            // Confirmar rethrows a failure, so close is reached only after a successful commit and
            // a failed save leaves the tab open.
            Confirmar();
            close();
        },
        [this] { close(); });
    DocumentosDataChange();
}

// Defined here, where the session's type is complete, because the header only forward-declares it
// and the unique_ptr needs the full type to delete it.
TfrmMDFeDocumentosCadastro::~TfrmMDFeDocumentosCadastro() {
    EncerrarSessao();
}

void TfrmMDFeDocumentosCadastro::Abrir(int Numero, int Serie,
                                       const platform::db::MemoryTable& Municipios,
                                       TTipoDocumentoMDFe Tipo, const QString& Definicao) {
    // The old session has to go before the next is built. Otherwise, reopening the tab on the same
    // manifest would run into the lock its own session still holds.
    EncerrarSessao();
    // When the constructor refuses, the exception leaves from here with FSessao empty, so the
    // buttons stay without effect until a later Abrir succeeds.
    FSessao = std::make_unique<TSessaoDocumentosMDFe>(Numero, Serie, Tipo, Definicao);
    DefinirTitulo(Tipo == TTipoDocumentoMDFe::mdCTe ? QStringLiteral("Vincular CT-e")
                                                    : QStringLiteral("Vincular NF-e"),
                  false);
    // The lookup lists the manifest's unloading places, keyed by municipality.
    FMunicipios = Municipios;
    edMunicipio->Limpar();
    for (int i = 0; i < FMunicipios.RecordCount(); ++i) {
        FMunicipios.MoveTo(i);
        edMunicipio->AdicionarLinha(
            {FMunicipios.Value(QStringLiteral("lookCidade")).toString(),
             FMunicipios.Value(QStringLiteral("ID_CIDADES_UF")).toString().trimmed()},
            FMunicipios.Value(QStringLiteral("ID_CIDADES_IBGE")));
    }
    // A single unloading place is chosen at once. With none or several the index is -1, which
    // btIncluirClick refuses until the user picks one.
    edMunicipio->setCurrentIndex(FMunicipios.RecordCount() == 1 ? 0 : -1);
    // The keys of the system's own documents of the mode, offered while typing.
    CarregarChavesDisponiveisMDFe(FChaves, Tipo, Definicao);
    QStringList chaves;
    for (int i = 0; i < FChaves.RecordCount(); ++i)
        chaves << FChaves.ValueAt(i, 0).toString().trimmed();
    // The line edit is the completer's parent, so setCompleter deletes the one from an earlier
    // Abrir instead of piling them up.
    auto* completar = new QCompleter(chaves, edChave);
    completar->setCaseSensitivity(Qt::CaseInsensitive);
    // Any run of digits inside a key finds it, not just its beginning.
    completar->setFilterMode(Qt::MatchContains);
    edChave->setCompleter(completar);
    ExibirLista();
}

void TfrmMDFeDocumentosCadastro::ExibirLista() {
    // The grid shows a copy of the session's list, refreshed after every change.
    QVector<QVector<QVariant>> linhas;
    QVector<platform::db::MemoryField> colunas;
    for (int c = 0; c < FDocumentos.FieldCount(); ++c)
        colunas.append(FDocumentos.FieldDef(c));
    if (FSessao) {
        platform::db::MemoryTable& lista = FSessao->Lista();
        for (int i = 0; i < lista.RecordCount(); ++i) {
            QVector<QVariant> linha;
            for (const auto& coluna : colunas)
                linha.append(lista.ValueAt(i, lista.FieldIndex(coluna.name)));
            linhas.append(linha);
        }
    }
    // Without a session the rows are empty and this clears the grid. Otherwise the current row
    // returns to the first after each refill, whatever was selected before.
    FDocumentos.CopyFrom(colunas, std::move(linhas));
    FDocumentos.First();
    grdDocumentos->Recarregar();
    DocumentosDataChange();
}

void TfrmMDFeDocumentosCadastro::btIncluirClick() {
    if (!FSessao)
        return;
    if (edMunicipio->currentIndex() < 0) {
        AvisarValidacao(msg::kInformeMunicipio);
        edMunicipio->setFocus();
        return;
    }
    const QString chave = edChave->text().trimmed();
    // Only the length is checked here: 43 characters stop at this point, while the model, the
    // check digit and a repeated key are left to the session.
    if (chave.size() != 44) {
        AvisarValidacao(msg::kInformeChave);
        edChave->setFocus();
        return;
    }
    const QVariant municipio = edMunicipio->currentData();
    // Locate also makes the municipality's row current, and the inclusion below reads its state
    // from that row: 3550308 gives SP in the tests' data.
    if (!FMunicipios.Locate({QStringLiteral("ID_CIDADES_IBGE")}, {municipio})) {
        AvisarValidacao(msg::kMunicipioNaoEncontrado);
        return;
    }
    // A refusal ends the handler here, before the list and the field are touched, so the typed key
    // stays for correction.
    if (!Avisando([&] {
            FSessao->Incluir(
                chave, FMunicipios.Value(QStringLiteral("ID_CIDADES_UF")).toString().trimmed(),
                municipio.toInt());
        }))
        return;
    ExibirLista();
    edChave->clear();
    edChave->setFocus();
}

void TfrmMDFeDocumentosCadastro::btExcluirClick() {
    if (!FSessao || FDocumentos.RecNo() < 0)
        return;
    // The key comes from the current row of the grid's copy, and the session removes by key, not
    // by position.
    if (Avisando(
            [&] { FSessao->Excluir(FDocumentos.Value(QStringLiteral("ID_CHAVE")).toString()); }))
        ExibirLista();
}

void TfrmMDFeDocumentosCadastro::DocumentosDataChange() {
    // Runs on each focus change in the grid and after each refill, so the button follows whether
    // there is a current row.
    btExcluir->setEnabled(FDocumentos.Active() && FDocumentos.RecNo() >= 0);
}

void TfrmMDFeDocumentosCadastro::Confirmar() {
    if (!FSessao)
        return;
    try {
        FSessao->Confirmar();
    } catch (...) {
        // After a failed commit neither another save nor a change to the list may be tried. The
        // panel holds both fields and both buttons, so disabling it covers inclusion and removal.
        // The error goes on to the caller, which also skips the close.
        btConfirma->setEnabled(false);
        pnDocumentos->setEnabled(false);
        throw;
    }
}

void TfrmMDFeDocumentosCadastro::EncerrarSessao() {
    // Resetting an empty pointer does nothing, so Abrir and the destructor can call this without a
    // session.
    FSessao.reset();
}

}  // namespace transport
