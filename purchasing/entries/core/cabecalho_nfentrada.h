#pragma once

#include "platform/base/erro.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace purchasing {

// Refusals of the purchase entries: an argument the caller should not have passed (a
// negative or missing entry number) and an operation the entry's state does not allow.
class EArgumentoNFEntrada : public platform::base::EErro {
public:
    using EErro::EErro;
};
class EOperacaoNFEntrada : public platform::base::EErro {
public:
    using EErro::EErro;
};

namespace mensagens_nfentrada {
inline const QString kCodigoNegativo =
    QStringLiteral("O código da nota deve ser positivo ou zero para inclusão.");
inline const QString kNaoEncontrada = QStringLiteral("Nota de entrada %1 não encontrada.");
inline const QString kSemItens = QStringLiteral("Informe os itens ou serviços da nota.");
inline const QString kRepetirGravacao =
    QStringLiteral("Confira a situação da nota antes de repetir a gravação.");
inline const QString kDataEntrada =
    QStringLiteral("A data de entrada deve ser igual ou posterior à data de emissão.");
}  // namespace mensagens_nfentrada

// The header of an entry as its rules read it.
struct TCabecalhoNFEntrada {
    QString Modelo;
    QString Situacao;
    QString Cancelado;
    QString TipoEmitente;
    QString APrazo;
    QString ModalidadeFrete;
    int Fornecedor = 0;
    int BeneficioOperacoesInterestaduais = 0;
    bool NumeroInformado = false;
    bool EmissaoInformada = false;
    bool EntradaInformada = false;
    QDateTime Emissao;
    QDateTime Entrada;
    QString Natureza;
    bool IncluiIPINaBase = false;
    bool IncluiFreteNaBase = false;
    bool IncluiDespesasNaBase = false;
    bool IncluiSeguroNaBase = false;
    bool SPEDFiscal = false;
    bool SPEDContribuicoes = false;
};

// A new entry: model "01", open, not cancelled, issued by the supplier, cash purchase,
// freight paid, no interstate benefit (2), every ICMS-base and SPED flag on.
TCabecalhoNFEntrada IniciarCabecalhoNFEntrada();

// What a document model allows or asks for.
struct TRegrasModeloNFEntrada {
    bool ExigeFornecedor = false;
    bool PermiteModalidadeFrete = false;
    bool PermiteConhecimento = false;
    bool PermiteSubserie = false;
    bool PermiteFrete = false;
    bool PermiteICMSST = false;
};
TRegrasModeloNFEntrada RegrasModeloNFEntrada(int Modelo);
// The model code as a number; 0 when it is no number. `Numerico` tells which.
int ModeloNumerico(const QString& Modelo, bool* Numerico = nullptr);

// The header checks, in their order: the captions of the missing fields and the date rule.
QStringList ListarPendenciasCabecalho(const TCabecalhoNFEntrada& Cabecalho);

// The 35 header columns the editor writes, in their fixed order.
const QStringList& CamposCabecalhoNFEntrada();
// The written columns of goods items (46) and service items (16), in their order.
const QStringList& ColunasComparadasItem();
const QStringList& ColunasComparadasServico();

}  // namespace purchasing
