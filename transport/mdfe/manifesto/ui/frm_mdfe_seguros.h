#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_lista_editor.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace transport {

// "Seguros da carga": the insurers of an open manifest, each written at once by its editor.
class TfrmMDFeSeguros : public TfrmMDFeListaComEditor {
    Q_OBJECT
public:
    explicit TfrmMDFeSeguros(QWidget* parent = nullptr);
    void Abrir(int Numero, int Serie, const QString& Definicao = framework::kDefinicaoConexao);

    platform::ui::TGradeDados* grdSeguros = nullptr;
    const platform::db::MemoryTable& Seguros() const { return FSeguros; }

private:
    void Carregar();
    void Editar(const QString& Apolice, const QString& CNPJ);
    void Excluir();

    platform::db::MemoryTable FSeguros;
};

// "Seguro da carga": one insurer with its endorsement numbers.
class TfrmMDFeSegurosCadastro : public framework::TfrmBasicaCadastroAba,
                                protected TManifestoDaAbaMDFe {
    Q_OBJECT
public:
    explicit TfrmMDFeSegurosCadastro(QWidget* parent = nullptr);
    // Empty previous CNPJ and policy: a new insurer; otherwise that one, or ERecusa "O seguro
    // selecionado não foi encontrado.".
    void Abrir(int Numero, int Serie, const QString& ApoliceAnterior, const QString& CNPJAnterior,
               const QString& Definicao = framework::kDefinicaoConexao);
    // Writes the insurer and its endorsements; an unknown outcome disables "Salvar" and the
    // groups before it goes on.
    void Gravar();

    QComboBox* cbResponsavel = nullptr;
    QLineEdit* edDocumento = nullptr;
    QGroupBox* gbSeguradora = nullptr;
    QLineEdit* edNome = nullptr;
    QLineEdit* edCNPJ = nullptr;
    QLineEdit* edApolice = nullptr;
    QGroupBox* gbAverbacoes = nullptr;
    QLineEdit* edAverbacao = nullptr;
    platform::ui::TGradeDados* grdAverbacoes = nullptr;
    QPushButton* btIncluirAverbacao = nullptr;
    QPushButton* btExcluirAverbacao = nullptr;
    const platform::db::MemoryTable& Averbacoes() const { return FAverbacoes; }

private:
    // False with the focus on the first field missing before an endorsement may be added.
    bool ConferirAverbacao(const QString& Averbacao);
    void AtualizarEstado();

    QString FCNPJAnterior;
    QString FApoliceAnterior;
    platform::db::MemoryTable FSeguros;
    platform::db::MemoryTable FAverbacoes;
    TListaNumerosMDFe FListaAverbacoes;
};

}  // namespace transport
