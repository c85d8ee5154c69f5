#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "platform/base/currency.h"

#include <QString>

namespace tax {

using platform::base::Currency;

// What a fiscal class fixes for the items of one NCM, CFOP and destination state.
struct TDadosClasseFiscal {
    QString NCM;  // dotted, "22.03.00.0.0"
    QString UF;
    QString CSTICMS;
    QString CSOSN;
    QString CSTIPI;
    QString CSTPIS;
    QString CSTCOFINS;
    int CFOP = 0;
    Currency AliquotaICMS;
    Currency BaseICMS;
    Currency AliquotaIPI;
    Currency AliquotaPIS;
    Currency AliquotaCOFINS;
    Currency BaseST;
    Currency AliquotaST;
    Currency MVA;
};

// A row of TB_CLASSE_FISCAL: the integer key as text, the NCM as description and the class.
struct TRegistroClasseFiscal {
    QString Codigo;
    QString Descricao;
    TDadosClasseFiscal ClasseFiscal;
};

inline const QString kMenuClasseFiscal = QStringLiteral("btnCadClasseFiscal");

namespace mensagens_classe_fiscal {
inline const QString kNCMOitoDigitos = QString::fromUtf8("Informe o código NCM com oito dígitos.");
inline const QString kUFInvalida = QString::fromUtf8("Selecione uma UF válida.");
inline const QString kConfiraCSTs = QString::fromUtf8("Confira os CSTs de ICMS, PIS e COFINS.");
inline const QString kCSTIPIInvalido = QString::fromUtf8("Selecione um CST de IPI válido.");
inline const QString kConfiraCSOSN =
    QString::fromUtf8("Confira o CSOSN para o regime tributário da empresa.");
inline const QString kPercentuaisNegativos =
    QString::fromUtf8("As alíquotas e bases de cálculo devem ser maiores ou iguais a zero.");
inline const QString kChaveFixa = QString::fromUtf8("NCM, CFOP e UF são fixos durante a edição.");
inline const QString kRegimeNaoConsultado =
    QString::fromUtf8("O regime tributário da empresa não pôde ser consultado.");
inline const QString kNCMForaIBPT = QString::fromUtf8("O NCM informado não consta na tabela IBPT.");
inline const QString kClasseRepetida =
    QString::fromUtf8("Já existe classe fiscal para este NCM, CFOP e UF.");
}  // namespace mensagens_classe_fiscal

// Keys from the highest code plus one under a write reservation; the NCM is the description.
framework::TDefinicaoCadastro DefinicaoClasseFiscal();

// Eight digits, typed with or without points, as "22.03.00.0.0"; anything else gives empty.
QString FormatarNCM(const QString& Texto);
// CST ICMS "00", ICMS base 100, CST PIS and COFINS "07"; everything else empty or 0.
TDadosClasseFiscal NovaClasseFiscal();
TRegistroClasseFiscal NovoRegistroClasseFiscal();
bool ClasseFiscalIgual(const TDadosClasseFiscal& A, const TDadosClasseFiscal& B);
bool RegistroClasseFiscalIgual(const TRegistroClasseFiscal& A, const TRegistroClasseFiscal& B);
bool PercentuaisNegativos(const TDadosClasseFiscal& Dados);
// The first failing rule's message, empty when valid. Only regime "N" needs no CSOSN.
QString ValidarClasseFiscal(const TDadosClasseFiscal& Dados, const QString& Regime);

// Rates and bases the chosen situations do not use become 0 (ICMS base 100 for CST 00 and 10).
void AjustarICMSClasseFiscal(TDadosClasseFiscal& Dados);
void AjustarIPIClasseFiscal(TDadosClasseFiscal& Dados);
void AjustarPISClasseFiscal(TDadosClasseFiscal& Dados);
void AjustarCOFINSClasseFiscal(TDadosClasseFiscal& Dados);
// The adjustments of the situations that are new or changed (ICMS never for CST 90).
void NormalizarClasseFiscal(TDadosClasseFiscal& Dados, const TDadosClasseFiscal& Anterior,
                            bool Novo);

// The prepare hook: NCM, CFOP and UF fixed on edit; the rules (the CSOSN is left to the
// pre-write check, which knows the regime); the adjustments; a new class takes the dotted NCM
// as its NCM and description.
QString PrepararClasseFiscal(framework::TAcaoCadastroSimples Acao,
                             const TRegistroClasseFiscal& Original, TRegistroClasseFiscal& Dados);
bool IdentificarClasseFiscal(const TRegistroClasseFiscal& Dados);
QString DescreverClasseFiscal(const TRegistroClasseFiscal& Dados);

}  // namespace tax
