#pragma once

#include <QString>

#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efdcontrib/core/epc_tipos.h"

// The codes the EFD Contribuições file writes for its enumerations. Every table is data, one
// code per value in ordinal order; an empty code is an empty field.
namespace tools::sped::efdcontrib {

// The exception of the EFD Contribuições units, raised with its Portuguese message.
class EFxSPEDPisCofinsException : public tools::sped::efd::EFxSPEDException {
public:
    using EFxSPEDException::EFxSPEDException;
};

// The code of each value, from its table. A value beyond its table writes an empty field.
QString Codigo(TFxTipoEscrit v);
QString Codigo(TFxIndSitEsp v);
QString Codigo(TFxIndNatPJ v);
QString Codigo(TFxIndAtiv v);
QString Codigo(TFxCodIncTrib v);
QString Codigo(TFxIndAproCred v);
QString Codigo(TFxCodTipoCont v);
QString Codigo(TFxIndRegCum v);
QString Codigo(TFxTipoItem v);
QString Codigo(TFxIndOper v);
QString Codigo(TFxIndEmit v);
QString Codigo(TFxIndPgto v);  // as A100 writes it
QString Codigo(TFxIndTipoOper v);
QString Codigo(TFxEmitente v);
QString Codigo(TFxDoctoImporta v);
QString Codigo(TFxIndMovFisica v);
QString Codigo(TFxApuracaoIPI v);
QString Codigo(TFxNaturezaFrtContratado v);
QString Codigo(TFxNaturezaConta v);
QString Codigo(TFxLocalExecServico v);
QString Codigo(TFxIndCodIncidencia v);  // empty for codIndiTabNaoTem: no 0208 line
QString Codigo(TFxIndCTA v);
QString Codigo(TFxIndEscrituracao v);
QString Codigo(TFxIndAJ v);
QString Codigo(TFxCodAj v);  // the three CPRB values have no code
QString Codigo(TFxNatCredDesc v);
QString Codigo(TFxCodCred v);
QString Codigo(TFxIndCredOri v);
QString Codigo(TFxIndRec v);
QString Codigo(TFxIndDescCred v);
QString Codigo(TFxIndNatRetFonte v);
QString Codigo(TFxIndOrigemDiversas v);
QString Codigo(TFxIndNatDeducao v);
QString Codigo(TFxInd_Rec v);

// The conversions with rules or failures of their own. Those that raise do so with
// EFxSPEDPisCofinsException "Valor informado inválido para ser convertido em <type>".
QString CodVerParaTexto(TFxVersaoLeiauteSPEDContribuicoes v);  // raises
QString OrdinalDoisDigitos(int ordinal);                       // "00" ..; TFxCodSit
QString CodSitFParaTexto(TFxCodSitF v);                        // raises
QString NatBcCredParaTexto(TFxNatBcCred v);
QString OrdinalParaTexto(int ordinal);  // decimal text
QString OrigemProcessoParaTexto(TFxOrigemProcesso v);
QString CodContParaTexto(TFxCodCont v);                                  // raises
QString IndTipCoopParaTexto(TFxIndTipCoop v);                            // raises
QString TabCodAjBaseCalcContribParaTexto(TFxTabCodAjBaseCalcContrib v);  // raises
QString IndicadorApropAjusteParaTexto(TFxIndicadorApropAjuste v);        // raises
QString IndOrigCredParaTexto(TFxIndOrigCred v);
QString IdentBemImobParaTexto(TFxIdentBemImob v);
QString IndUtilBemImobParaTexto(TFxIndUtilBemImob v);
QString IndNrParcParaTexto(TFxIndNrParc v);
QString IndFrtParaTexto(TFxIndFrt v);
// The situation tables; an ordinal beyond the table raises.
QString CstPisParaTexto(TFxCstPis v);
QString CstCofinsParaTexto(TFxCstCofins v);
QString CstPisCofinsParaTexto(TFxCstPisCofins v);
QString CstIcmsParaTexto(TFxCstIcms v);
QString CstIpiParaTexto(TFxCstIpi v);
constexpr int kQuantidadeCstIcms = 122;

// The two readings of the chart of accounts; both compare the text exactly and raise
// EFxSPEDPisCofinsException for any other text.
TFxIndCTA TextoParaIndCTA(const QString& texto);
TFxNaturezaConta TextoParaNaturezaConta(const QString& texto);

}  // namespace tools::sped::efdcontrib
