#pragma once
// The arithmetic of an RPS (ISS base, ISS, retained ISS, retentions and net value) and the
// predicates that classify a service by its national taxation code.

#include "nfse/rps/core/rascunho_rps.h"

#include <QString>

namespace nfse {

// The value inputs of an RPS turned into its ISS and totals. Raises ERecusa (negative amounts,
// rates out of range, deductions or discounts above the services, an adjustment both by value
// and by percentage); no partial result. A base above 99 999 999 999.9999 fails with the tax
// rules' "Valor ou percentual RTC invalido.".
TResultadoCalculoNFSe CalcularValoresNFSe(const TEntradaCalculoNFSe& AEntrada);

// "<label> nao pode ser negativo." (ERecusa) for an amount below zero.
void ExigirNaoNegativo(const QString& ARotulo, Currency AValor);

// The amount times the percentage / 100, rounded half up to cents (the tax rules' routine with
// no reduction and no deferral).
Currency AplicarPercentual(Currency AValor, Currency APercentual);

// Real-estate operation: "990301" to "990305".
bool CodigoOperacaoImobiliaria(const QString& ACodigo);
// Lease of movable goods: "990401".
bool CodigoLocacaoBensMoveis(const QString& ACodigo);
// Operations without ISSQN: "990201", "990501", "990401" and the real-estate codes.
bool CodigoSemIncidenciaISSQN(const QString& ACodigo);
// Event services: codes starting with "1213" or "1710".
bool CodigoServicoEvento(const QString& ACodigo);

// The event municipality when the code is an event code and it differs from the
// municipality of the service; otherwise 0.
int MunicipioDoEventoDistinto(const QString& ACodigo, int AMunicipioEvento,
                              int AMunicipioPrestacao);

// The same-holder value for one CPF (11 characters, equal) or two CNPJs of one root (14
// characters, the first 8 equal); the other-holder value for anything else. The texts are
// compared as given.
int SelecionarPorMesmoTitular(const QString& ADocumento1, const QString& ADocumento2,
                              int AValorOutroTitular, int AValorMesmoTitular);

// True when the amount has more than two decimals (times 100 it is not whole).
bool MaisDeDuasCasas(Currency AValor);

}  // namespace nfse
