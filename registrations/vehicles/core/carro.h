#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>

namespace registrations {

// A vehicle's choices (0: not chosen).
struct TDadosVeiculo {
    int Marca = 0;
    int Modelo = 0;
    int Cor = 0;
    int Combustivel = 0;
    int AnoFabricacao = 0;
    int AnoModelo = 0;
};

// One vehicle of TB_CARRO: the plate is its code and the chassis its description.
struct TRegistroCarro {
    QString Codigo;
    QString Descricao;
    TDadosVeiculo Veiculo;
    int CodigoPai = 0;
};

inline constexpr int kLimiteChassi = 17;
inline constexpr int kLimitePlaca = 8;
inline const QString kMenuCarro = QStringLiteral("btnCarroCadastro");

// "Veículos" on TB_CARRO: the plate typed by hand as the key, the chassis as the description.
framework::TDefinicaoCadastro DefinicaoCadastroCarros();

// The vehicle rule, first failure wins: the required fields together, the plate of at most
// eight characters, both years between 1900 and 2050, the chassis within the limit. True
// with an empty message when valid.
bool ValidarCarro(const TDadosVeiculo& Veiculo, const QString& Placa, const QString& Chassi,
                  int LimiteChassi, QString& Mensagem);

// How a vehicle is named in the framework's messages: its plate, and " - " with the chassis
// when there is one.
QString DescricaoCarro(const TRegistroCarro& Carro);

// The record operations of the vehicle list: nothing to check on a deletion, otherwise the
// vehicle rule; a vehicle with a plate is an existing one.
QString PrepararCarro(framework::TAcaoCadastroSimples Acao, const TRegistroCarro& Original,
                      TRegistroCarro& Dados);
bool IdentificarCarro(const TRegistroCarro& Dados);

}  // namespace registrations
