#pragma once

#include <QString>
#include <functional>

#include "transport/ciot/config/core/canal_ciot.h"

// The CIOT channel configurations in TBCIOT_CONFIG (company 1, homologation) and the company
// the configuration dialog shows. The only writer of the table; each call on a transactional
// connection of its own. Refusals are platform::base::ERecusa with the system's texts; a lost
// commit answer is EGravacaoCanalCIOTIndeterminada.

namespace transport {

class TRepositorioCanalCIOT : public IConsultaCanaisCIOT, public IGravacaoCanalCIOT {
public:
    explicit TRepositorioCanalCIOT(const QString& definicao);

    TEmpresaCanalCIOT Empresa() override;
    QList<TConfiguracaoCanalCIOT> Listar() override;
    void Gravar(const QList<TAlteracaoCanalCIOT>& alteracoes) override;

private:
    QString definicao_;
};

// Tests: runs right before the commit of a save of the channel list; empty by default.
void DefinirAntesDeConfirmarCanaisCIOT(std::function<void()> antes);

}  // namespace transport
