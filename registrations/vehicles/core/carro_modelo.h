#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>

namespace registrations {

// A vehicle model: numbered within its brand (CodigoPai), which is fixed once it exists.
struct TRegistroCarroModelo {
    QString Codigo;
    QString Descricao;
    int CodigoPai = 0;
};

inline const QString kMenuCarroModelo = QStringLiteral("btnCarroModelo");
inline constexpr int kLimiteDescricaoCarroModelo = 50;

// "Modelos de Veículo" on TB_CARROMODELO, keyed by brand and number; a name is unique across
// every brand.
framework::TDefinicaoCadastro DefinicaoCadastroCarroModelos();

// A new model of the brand (0: none).
TRegistroCarroModelo NovoCarroModelo(int Marca);
bool IdentificarCarroModelo(const TRegistroCarroModelo& Dados);
QString DescreverCarroModelo(const TRegistroCarroModelo& Dados);
// Nothing on a deletion; the name (at most 50) and the brand required; the brand unchanged
// on an edit.
QString ValidarCarroModelo(framework::TAcaoCadastroSimples Acao,
                           const TRegistroCarroModelo& Original, TRegistroCarroModelo& Dados);

}  // namespace registrations
