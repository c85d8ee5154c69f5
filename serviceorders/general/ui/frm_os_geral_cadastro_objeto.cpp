/*
 * Two forms edit the current row of an objects table that belongs to the caller: one for the
 * object's data, the other for its delivery. Their constructors connect the date editors and memos
 * to the member pointer FObjetos while it is still null, and Carregar later points it at the
 * table. From then on each edit goes straight into the row, provided the row is in edit or insert;
 * in browse it is dropped. The forms don't post, so confirming or undoing the row is left to the
 * caller.
 */
#include "serviceorders/general/ui/frm_os_geral_cadastro_objeto.h"

#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/store/objetos_cliente.h"
#include "registrations/customers/ui/frm_cliente_objeto.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace serviceorders {

using platform::db::MemoryTable;

namespace {

constexpr int kTamanhoMemo = 450;

// A valid day is stored as that day at midnight, an invalid one as null. DiaDe does the reverse.
QVariant Dia(const QDate& d) {
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

// The field may hold a date or a date with time. Null gives an invalid date, which Dia turns back
// into null.
QDate DiaDe(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return {};
    return v.metaType().id() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}

// A date editor writing into the row's field.
void VincularData(platform::ui::TEditorData* editor, MemoryTable*& tabela, const QString& campo) {
    // The lambda keeps a reference to the form's pointer, not a copy of it. The connection is made
    // while the pointer is null and starts to work once Carregar sets it, so the pointer variable
    // must live as long as the editor.
    QObject::connect(editor, &QDateEdit::dateChanged, editor, [editor, &tabela, campo] {
        if (tabela && tabela->State() != MemoryTable::RowState::Browse)
            tabela->SetValue(campo, Dia(editor->Data()));
    });
}

QGroupBox* Grupo(const QString& titulo, QWidget* conteudo, QWidget* pai) {
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QVBoxLayout(g);
    l->addWidget(conteudo);
    return g;
}

}  // namespace

// Runs at each change of the text: the text is normalized, shown again if that altered it, and
// written into the row.
void VincularMemoObjetoOSGeral(QPlainTextEdit* Memo, MemoryTable*& Tabela, const QString& Campo) {
    QObject::connect(Memo, &QPlainTextEdit::textChanged, Memo, [Memo, &Tabela, Campo] {
        const QString texto = Memo->toPlainText();
        // Upper case comes before the cut because it can lengthen a text, as ß becomes SS.
        const QString ajustado = texto.toUpper().left(kTamanhoMemo);
        if (ajustado != texto) {
            QTextCursor c = Memo->textCursor();
            // setPlainText sends the cursor to the start, so its position is kept and limited to
            // the new length. After a paste that ends at 460, the cursor goes to 450.
            const int pos = std::min(int(c.position()), int(ajustado.size()));
            // Without the blocker, setPlainText would call this same handler again.
            const QSignalBlocker bloqueio(Memo);
            Memo->setPlainText(ajustado);
            c = Memo->textCursor();
            c.setPosition(pos);
            Memo->setTextCursor(c);
        }
        if (Tabela && Tabela->State() != MemoryTable::RowState::Browse)
            Tabela->SetValue(Campo, ajustado);
    });
}

// Builds the fields and their ties to the row. No data is read here; that waits for Carregar.
TfrmOSGeralCadastroObjeto::TfrmOSGeralCadastroObjeto(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmOSGeralCadastroObjeto"));
    DefinirTitulo(QString::fromUtf8("Cadastro de Objeto da Ordem de Serviço"), false);
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* dados = new QFormLayout;
    SeletorObjeto = new registrations::TfraSeletorObjetoCliente(tbsDados);
    SeletorObjeto->setObjectName(QStringLiteral("SeletorObjeto"));
    dados->addRow(QString::fromUtf8("Descrição do Objeto, Modelo, Série, Identificador"),
                  SeletorObjeto);
    const auto data = [this](const char* nome) {
        auto* e = new platform::ui::TEditorData(tbsDados);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    DT_ENTRADA = data("DT_ENTRADA");
    DT_PREVISAO_ENTREGA = data("DT_PREVISAO_ENTREGA");
    DT_GARANTIA = data("DT_GARANTIA");
    DT_REVISAO = data("DT_REVISAO");
    dados->addRow(QStringLiteral("Data Entrada*"), DT_ENTRADA);
    dados->addRow(QString::fromUtf8("Previsão Entrega*"), DT_PREVISAO_ENTREGA);
    dados->addRow(QStringLiteral("Data Garantia *"), DT_GARANTIA);
    dados->addRow(QString::fromUtf8("Data Revisão *"), DT_REVISAO);
    raiz->addLayout(dados);
    OBJ_PROBLEMA = new QPlainTextEdit(tbsDados);
    OBJ_PROBLEMA->setObjectName(QStringLiteral("OBJ_PROBLEMA"));
    OBSERVACAO = new QPlainTextEdit(tbsDados);
    OBSERVACAO->setObjectName(QStringLiteral("OBSERVACAO"));
    raiz->addWidget(Grupo(QStringLiteral("Problema"), OBJ_PROBLEMA, tbsDados));
    raiz->addWidget(Grupo(QString::fromUtf8("Observações"), OBSERVACAO, tbsDados));
    VincularData(DT_ENTRADA, FObjetos, QStringLiteral("DT_ENTRADA"));
    VincularData(DT_PREVISAO_ENTREGA, FObjetos, QStringLiteral("DT_PREVISAO_ENTREGA"));
    VincularData(DT_GARANTIA, FObjetos, QStringLiteral("DT_GARANTIA"));
    VincularData(DT_REVISAO, FObjetos, QStringLiteral("DT_REVISAO"));
    VincularMemoObjetoOSGeral(OBJ_PROBLEMA, FObjetos, QStringLiteral("PROBLEMA"));
    VincularMemoObjetoOSGeral(OBSERVACAO, FObjetos, QStringLiteral("OBSERVACAO"));
    setTabOrder(SeletorObjeto, DT_ENTRADA);
    setTabOrder(DT_ENTRADA, DT_PREVISAO_ENTREGA);
    setTabOrder(DT_PREVISAO_ENTREGA, DT_GARANTIA);
    setTabOrder(DT_GARANTIA, DT_REVISAO);
    setTabOrder(DT_REVISAO, OBJ_PROBLEMA);
    setTabOrder(OBJ_PROBLEMA, OBSERVACAO);
}

// The connection serves this one read and is closed, and the rows stay in memory. FCliente must be
// set before the call.
void TfrmOSGeralCadastroObjeto::CarregarCatalogo() {
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    registrations::CarregarObjetosCliente(*c, ObjetosCatalogo, FCliente);
    c->Close();
}

// The row must already be in edit or insert when it arrives here, because the ties write nothing
// in browse.
void TfrmOSGeralCadastroObjeto::Carregar(MemoryTable& Objetos, int Cliente) {
    FCliente = Cliente;
    // Taken from the row before the selector is set up, so the object already stored does not
    // count as a new choice and its observation is not replaced.
    FObjetoSelecionado = Objetos.Value(QStringLiteral("ID_CLIENTE_OBJETO")).toInt();
    CarregarCatalogo();
    SeletorObjeto->FClienteInicial = FCliente;
    SeletorObjeto->ConfigurarCatalogo(
        &Objetos, QStringLiteral("ID_CLIENTE_OBJETO"), &ObjetosCatalogo,
        [this](QObject*) { CarregarCatalogo(); }, [this](QObject*) { SelecaoAlterada(); });
    // Set after the selector is configured. On the first load the pointer is still null until
    // here, so a change notified during the setup makes SelecaoAlterada return at once.
    FObjetos = &Objetos;
    Exibir();
}

void TfrmOSGeralCadastroObjeto::Exibir() {
    FExibindo = true;
    const auto dia = [this](const char* campo) {
        return DiaDe(FObjetos->Value(QString::fromLatin1(campo)));
    };
    DT_ENTRADA->DefinirData(dia("DT_ENTRADA"));
    DT_PREVISAO_ENTREGA->DefinirData(dia("DT_PREVISAO_ENTREGA"));
    DT_GARANTIA->DefinirData(dia("DT_GARANTIA"));
    DT_REVISAO->DefinirData(dia("DT_REVISAO"));
    {
        // With signals blocked, showing a stored text does not put it in upper case, cut it or
        // write it back to the row.
        const QSignalBlocker a(OBJ_PROBLEMA), b(OBSERVACAO);
        OBJ_PROBLEMA->setPlainText(FObjetos->Value(QStringLiteral("PROBLEMA")).toString());
        OBSERVACAO->setPlainText(FObjetos->Value(QStringLiteral("OBSERVACAO")).toString());
    }
    SeletorObjeto->AtualizarExibicao();
    FExibindo = false;
}

void TfrmOSGeralCadastroObjeto::SelecaoAlterada() {
    if (!FObjetos || FObjetos->State() == MemoryTable::RowState::Browse)
        return;
    bool ok = false;
    // An empty or non-numeric value counts as 0, meaning no object chosen.
    int codigo = FObjetos->Value(QStringLiteral("ID_CLIENTE_OBJETO")).toString().toInt(&ok);
    if (!ok)
        codigo = 0;
    // The same object notified again leaves the observation typed by the user in place.
    if (codigo == FObjetoSelecionado)
        return;
    // Remembered even when it is 0, so clearing the selector and choosing the same object again
    // brings its registered observation once more.
    FObjetoSelecionado = codigo;
    if (codigo <= 0)
        return;
    const int p = ObjetosCatalogo.Find({QStringLiteral("ID_CLIENTE_OBJETO")}, {codigo});
    // An object that is not in the loaded catalogue leaves the observation as it is.
    if (p < 0)
        return;
    const QString obs =
        ObjetosCatalogo.ValueAt(p, ObjetosCatalogo.FieldIndex(QStringLiteral("OBSERVACAO")))
            .toString();
    FObjetos->SetValue(QStringLiteral("OBSERVACAO"), obs);
    const QSignalBlocker b(OBSERVACAO);
    OBSERVACAO->setPlainText(obs.toUpper().left(kTamanhoMemo));
}

// When the object is not found, the description already in the row stays.
void TfrmOSGeralCadastroObjeto::PreencherDescricao() {
    if (!FObjetos)
        return;
    const int p = ObjetosCatalogo.Find({QStringLiteral("ID_CLIENTE_OBJETO")},
                                       {FObjetos->Value(QStringLiteral("ID_CLIENTE_OBJETO"))});
    if (p >= 0)
        FObjetos->SetValue(
            QStringLiteral("BUSCADESCRICAO"),
            ObjetosCatalogo.ValueAt(p, ObjetosCatalogo.FieldIndex(QStringLiteral("DESCRICAO"))));
}

// A failed refresh becomes a message, so the row being edited is not lost because of it.
void TfrmOSGeralCadastroObjeto::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    try {
        SeletorObjeto->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(mensagens_objeto_os_geral::kFalhaListaObjetos + platform::db::ErrorText(e));
    }
}

TfrmOSGeralCadastroObjetoEntrega::TfrmOSGeralCadastroObjetoEntrega(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmOSGeralCadastroObjetoEntrega"));
    DefinirTitulo(QStringLiteral("Entrega de Objeto"), false);
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* dados = new QFormLayout;
    DT_ENTREGA = new platform::ui::TEditorData(tbsDados);
    DT_ENTREGA->setObjectName(QStringLiteral("DT_ENTREGA"));
    ID_USUARIO = new QComboBox(tbsDados);
    ID_USUARIO->setObjectName(QStringLiteral("ID_USUARIO"));
    // The user comes from Carregar, so the combo only displays it.
    ID_USUARIO->setEnabled(false);
    dados->addRow(QStringLiteral("Data da Entrega"), DT_ENTREGA);
    dados->addRow(QString::fromUtf8("Responsável pela Entrega *"), ID_USUARIO);
    raiz->addLayout(dados);
    OBSERVACAO = new QPlainTextEdit(tbsDados);
    OBSERVACAO->setObjectName(QStringLiteral("OBSERVACAO"));
    raiz->addWidget(Grupo(QString::fromUtf8("Observações"), OBSERVACAO, tbsDados));
    VincularData(DT_ENTREGA, FObjetos, QStringLiteral("DT_ENTREGA"));
    VincularMemoObjetoOSGeral(OBSERVACAO, FObjetos, QStringLiteral("OBSERVACAO_ENTREGA"));
}

// Writes the date and the user into the row at once, before anything is confirmed, so a cancel has
// to undo the row's edit.
void TfrmOSGeralCadastroObjetoEntrega::Carregar(MemoryTable& Objetos, MemoryTable& Usuarios,
                                                int Responsavel, const QDate& Hoje) {
    ID_USUARIO->clear();
    const int chave = Usuarios.FieldIndex(QStringLiteral("USU_IDUSUARIO"));
    const int nome = Usuarios.FieldIndex(QStringLiteral("USU_NOME"));
    for (int i = 0; i < Usuarios.RecordCount(); ++i)
        ID_USUARIO->addItem(Usuarios.ValueAt(i, nome).toString(), Usuarios.ValueAt(i, chave));
    FObjetos = &Objetos;
    Objetos.SetValue(QStringLiteral("DT_ENTREGA"), Dia(Hoje));
    Objetos.SetValue(QStringLiteral("ID_USUARIO_ENTREGA"), Responsavel);
    // A user missing from the table gives -1, which leaves the combo with no selection.
    ID_USUARIO->setCurrentIndex(ID_USUARIO->findData(Responsavel));
    DT_ENTREGA->DefinirData(Hoje);
    // Loading the stored note must not count as typing, or the memo's handler would change it and
    // write it back.
    const QSignalBlocker b(OBSERVACAO);
    OBSERVACAO->setPlainText(Objetos.Value(QStringLiteral("OBSERVACAO_ENTREGA")).toString());
}

}  // namespace serviceorders
