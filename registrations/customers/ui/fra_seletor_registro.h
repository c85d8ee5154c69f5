#pragma once

#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"

#include <QString>
#include <QToolButton>
#include <cstdint>
#include <functional>
#include <utility>

namespace registrations {

// The selector of a registration (customers, suppliers, carriers) over the generic selector:
// its buttons' tips name the registration; the list's key and shown columns, the menu item
// whose rights govern editing, the list's version, the registration's own search and its list
// window come from the registration. TSeletor: the selector class, whose searches tests may
// answer through DefinirPesquisa.
template <class TSeletor>
class TfraSeletorRegistro : public framework::TfraSeletorCadastro {
public:
    struct TRegistro {
        QString NomeObjeto;  // "fraSeletorCliente"
        QString Nome;        // "cliente", in the tips
        QString Chave;       // the list's key column
        QString Exibicao;    // and the column shown
        QString Menu;
        std::function<std::uint64_t()> Versao;
        std::function<int(QWidget* Seletor)> Buscar;
        std::function<void(QWidget* Janela, int Codigo)> Abrir;
        // Reads the selector's own list on a connection of the program's definition.
        std::function<void(platform::db::Connection&, platform::db::MemoryTable&)> CarregarLista;
    };

    // Where "Buscar" searches (the registration's own search by default; tests answer it).
    static void DefinirPesquisa(std::function<int()> Funcao) { Pesquisa() = std::move(Funcao); }

protected:
    TfraSeletorRegistro(QWidget* parent, TRegistro Registro)
        : framework::TfraSeletorCadastro(parent), FRegistro(std::move(Registro)) {
        setObjectName(FRegistro.NomeObjeto);
        const QString& nome = FRegistro.Nome;
        btBuscar->setToolTip(QStringLiteral("Buscar ") + nome);
        btBuscar->setStatusTip(
            QStringLiteral("Abre a pesquisa de %1 para preencher este campo.").arg(nome));
        btEditar->setToolTip(QStringLiteral("Editar ") + nome);
        btEditar->setStatusTip(
            QStringLiteral("Abre a ficha de %1 vinculada a este campo.").arg(nome));
        btAdicionar->setToolTip(QStringLiteral("Adicionar ") + nome);
        btAdicionar->setStatusTip(
            QStringLiteral("Abre um novo cadastro de %1 para este campo.").arg(nome));
        DefinirCamposLista(FRegistro.Chave, FRegistro.Exibicao);
    }

    // Binds the frame to the field with its own list.
    void ConfigurarLista(platform::db::MemoryTable* Fonte, const QString& Campo,
                         framework::TNotificacao SelecaoAlterada) {
        Configurar(
            Fonte, Campo,
            [carregar = FRegistro.CarregarLista](platform::db::MemoryTable& Destino) {
                platform::db::Connection conexao(framework::kDefinicaoConexao);
                carregar(conexao, Destino);
            },
            std::move(SelecaoAlterada));
    }

    QString MenuCadastro() const override { return FRegistro.Menu; }
    std::uint64_t VersaoLista() const override { return FRegistro.Versao(); }
    int BuscarRegistro() override { return Pesquisa() ? Pesquisa()() : FRegistro.Buscar(this); }
    void AbrirCadastro(QWidget* Janela, int Codigo) override { FRegistro.Abrir(Janela, Codigo); }

private:
    static std::function<int()>& Pesquisa() {
        static std::function<int()> pesquisa;
        return pesquisa;
    }

    TRegistro FRegistro;
};

}  // namespace registrations
