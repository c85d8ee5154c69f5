#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "transport/mdfe/manifesto/core/manifesto_mdfe.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace platform::ui {
class TComboColunas;
class TGradeDados;
}  // namespace platform::ui

namespace transport {

class TSessaoDocumentosMDFe;

// "Documentos vinculados": the CT-e or NF-e keys of a manifest, each in one of its unloading
// places. The tab keeps the manifest locked while it is open; "Salvar" commits every inclusion
// and removal together, closing without it drops them.
class TfrmMDFeDocumentosCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmMDFeDocumentosCadastro(QWidget* parent = nullptr);
    ~TfrmMDFeDocumentosCadastro() override;

    // Opens the session (the manifest's lock) for number and series; Municipios holds the
    // manifest's unloading places (ID_CIDADES_IBGE, ID_CIDADES_UF, lookCidade). Raises the
    // session's refusal.
    void Abrir(int Numero, int Serie, const platform::db::MemoryTable& Municipios,
               TTipoDocumentoMDFe Tipo, const QString& Definicao = framework::kDefinicaoConexao);
    // The save of the tab: commits; a failure disables "Salvar" and the panel and goes on.
    void Confirmar();
    void EncerrarSessao();

    QWidget* pnDocumentos = nullptr;
    platform::ui::TComboColunas* edMunicipio = nullptr;
    QLineEdit* edChave = nullptr;
    QPushButton* btIncluir = nullptr;
    QPushButton* btExcluir = nullptr;
    platform::ui::TGradeDados* grdDocumentos = nullptr;
    TSessaoDocumentosMDFe* Sessao() const { return FSessao.get(); }

private:
    void btIncluirClick();
    void btExcluirClick();
    void DocumentosDataChange();
    void ExibirLista();

    std::unique_ptr<TSessaoDocumentosMDFe> FSessao;
    platform::db::MemoryTable FDocumentos;  // what the grid shows: the session's list
    platform::db::MemoryTable FMunicipios;
    platform::db::MemoryTable FChaves;
};

}  // namespace transport
