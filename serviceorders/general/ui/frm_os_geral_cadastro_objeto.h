#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"

class QComboBox;
class QGroupBox;
class QPlainTextEdit;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TfraSeletorObjetoCliente;
}

namespace serviceorders {

// "Cadastro de Objeto da Ordem de Serviço": edits the current row of the editor's objects table
// (the registered object, the problem, the observation and the four dates); the row is posted
// by the editor.
class TfrmOSGeralCadastroObjeto : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmOSGeralCadastroObjeto(QWidget* parent = nullptr,
                                       const QString& Definicao = framework::kDefinicaoConexao);

    // Binds the form to the row (in edit or insert) and loads the customer's objects.
    void Carregar(platform::db::MemoryTable& Objetos, int Cliente);
    // The description of the row's object copied from the catalogue into BUSCADESCRICAO.
    void PreencherDescricao();
    void AtualizarAoAtivarAba() override;
    // The selector's value changed: a new object brings its registered observation.
    void SelecaoAlterada();

    registrations::TfraSeletorObjetoCliente* SeletorObjeto = nullptr;
    platform::ui::TEditorData* DT_ENTRADA = nullptr;
    platform::ui::TEditorData* DT_PREVISAO_ENTREGA = nullptr;
    platform::ui::TEditorData* DT_GARANTIA = nullptr;
    platform::ui::TEditorData* DT_REVISAO = nullptr;
    QPlainTextEdit* OBJ_PROBLEMA = nullptr;
    QPlainTextEdit* OBSERVACAO = nullptr;
    platform::db::MemoryTable ObjetosCatalogo;

private:
    void CarregarCatalogo();
    void Exibir();

    QString FDefinicao;
    platform::db::MemoryTable* FObjetos = nullptr;
    int FCliente = 0;
    int FObjetoSelecionado = 0;
    bool FExibindo = false;
};

// "Entrega de Objeto": the delivery date, the responsible user (fixed) and the delivery note
// of the current row of the editor's objects table.
class TfrmOSGeralCadastroObjetoEntrega : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmOSGeralCadastroObjetoEntrega(QWidget* parent = nullptr);

    // Binds the form to the row (in edit): the delivery is today by the user given.
    void Carregar(platform::db::MemoryTable& Objetos, platform::db::MemoryTable& Usuarios,
                  int Responsavel, const QDate& Hoje);

    platform::ui::TEditorData* DT_ENTREGA = nullptr;
    QComboBox* ID_USUARIO = nullptr;
    QPlainTextEdit* OBSERVACAO = nullptr;

private:
    platform::db::MemoryTable* FObjetos = nullptr;
};

namespace mensagens_objeto_os_geral {
inline const QString kFalhaListaObjetos =
    QString::fromUtf8("Não foi possível atualizar a lista de objetos. ");
}

// A memo of the object forms: upper case, at most 450 characters, written into the row's field.
void VincularMemoObjetoOSGeral(QPlainTextEdit* Memo, platform::db::MemoryTable*& Tabela,
                               const QString& Campo);

}  // namespace serviceorders
