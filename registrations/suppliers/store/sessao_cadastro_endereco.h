#pragma once

#include "platform/db/cached_updates.h"
#include "registrations/customers/store/sessao_mestre_detalhe.h"

#include <QString>
#include <QVariant>

namespace platform::db {
class MemoryTable;
}

namespace registrations {

// What the supplier and carrier edit tabs ask of their edit session: the registration of a
// code opened (0: a new one), its master row's columns read and written, and the cities of a
// state.
class ISessaoCadastroEndereco {
public:
    virtual ~ISessaoCadastroEndereco() = default;
    virtual void Abrir(int Codigo) = 0;
    // Whether a registration is open, and whether it is a new one not yet written.
    virtual bool Aberto() const = 0;
    virtual bool Novo() const = 0;
    virtual QVariant Valor(const QString& Coluna) const = 0;
    virtual void DefinirValor(const QString& Coluna, const QVariant& Valor) = 0;
    // The cities of the state; the connection is left offline.
    virtual void CarregarCidades(platform::db::MemoryTable& Cidades, const QString& UF) = 0;
};

// The master-detail session of such a tab (suppliers, carriers): the questions answered from
// the master row, the cities read by state.
class TSessaoCadastroEndereco : public TSessaoMestreDetalhe, public ISessaoCadastroEndereco {
public:
    bool Aberto() const override { return FMestre.RowCount() > 0; }
    bool Novo() const override {
        return Aberto() && FMestre.State(0) == platform::db::RowState::Inserted;
    }
    QVariant Valor(const QString& Coluna) const override { return ValorMestre(Coluna); }
    void CarregarCidades(platform::db::MemoryTable& Cidades, const QString& UF) override {
        LerCidades(Cidades, UF);
    }

protected:
    using TSessaoMestreDetalhe::TSessaoMestreDetalhe;
};

}  // namespace registrations
