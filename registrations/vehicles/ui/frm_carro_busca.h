#pragma once

#include "framework/forms/ui/frm_basica_busca.h"

#include <memory>

namespace platform::db {
class Connection;
}

namespace registrations {

// "Procurar por carro": the plate search of quotes, service orders and manifests. It lists
// the vehicles with the customers of their workshop orders and, when asked, the vehicles
// without any order.
class TfrmCarroBusca : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    explicit TfrmCarroBusca(QWidget* parent = nullptr);
    ~TfrmCarroBusca() override;

    // True with the chosen plate; false with an empty plate when cancelled or when the list
    // could not be loaded ("Não foi possível carregar os veículos: " and the error).
    static bool SelecionarPlaca(QWidget* Proprietario, const QString& DefinicaoConexao,
                                QString& Placa, bool IncluirSemOS);

    // Loads the vehicles on a new connection on the definition (errors propagate).
    void Carregar(const QString& DefinicaoConexao, bool IncluirSemOS);
    QString Placa() const { return FPlaca; }

protected:
    void btConfirmaClick() override;

private:
    std::unique_ptr<platform::db::Connection> FConexao;
    QString FPlaca;
};

}  // namespace registrations
