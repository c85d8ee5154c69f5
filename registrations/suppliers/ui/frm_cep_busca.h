#pragma once

#include "framework/forms/ui/frm_basica_busca.h"
#include "platform/db/memory_table.h"
#include "registrations/suppliers/core/consulta_endereco_fornecedor.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::db {
class Connection;
}
namespace platform::net {
class CepService;
}

namespace registrations {

// "Buscar logradouro": the street search of the address editors. The user picks a state, a
// city and part of a street name, "Pesquisar" asks the postal-code service, and the address
// chosen in the grid is in Retorno() once the dialog closed with OK.
class TfrmCEPBusca : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    explicit TfrmCEPBusca(QWidget* parent = nullptr);
    ~TfrmCEPBusca() override;

    const TEndereco& Endereco() const { return FRetorno; }

    void edtUFPropertiesEditValueChanged();
    void TermoAlterado();
    void btnConsultarLogradouroClick();

    QComboBox* edtUF = nullptr;
    QComboBox* edtMunicipio = nullptr;
    QLineEdit* edtLogradouro = nullptr;
    QPushButton* btnConsultarLogradouro = nullptr;
    platform::db::MemoryTable UFs;
    platform::db::MemoryTable Municipios;

protected:
    // The lookup the window uses: by default one over a postal-code component of its own.
    virtual std::unique_ptr<IConsultaLogradouro> CriarConsultaLogradouro();

    void showEvent(QShowEvent* evento) override;
    void btConfirmaClick() override;
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    void PrepararResultado();
    void FecharResultado();

    TEndereco FRetorno;
    std::unique_ptr<IConsultaLogradouro> FConsulta;
    std::unique_ptr<platform::net::CepService> FServico;
    std::unique_ptr<platform::db::Connection> FConexao;
    bool FAtualizando = false;
};

inline const QString kTituloBuscarLogradouro = QStringLiteral("Buscar logradouro");

}  // namespace registrations
