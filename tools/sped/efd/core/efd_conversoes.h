#pragma once

#include <QDate>
#include <QString>

#include "platform/base/date_time.h"
#include "tools/sped/efd/core/efd_tipos.h"

// Conversions from the EFD ICMS/IPI enumerations to the text written in the file (the empty
// text is an empty field) and the field checks the block writers run before a line.
namespace tools::sped::efd {

QString VersaoLeiauteParaTexto(TFxVersaoLeiauteSPEDFiscal valor);  // "001" .. "020"
QString IndPerfilParaTexto(TFxIndPerfil valor);
QString IndOperParaTexto(TFxIndOper valor);
QString IndEmitParaTexto(TFxIndEmit valor);
QString CodSitParaTexto(TFxCodSit valor);  // "00" .. "08"
QString GrupoTensaoParaTexto(TFxGrupoTensao valor);
QString MovimentoBensParaTexto(TFxMovimentoBens valor);
QString MotivoRessarcimentoParaTexto(TFxCodMotivoRessarcimento valor);
QString IndicadorDeducaoParaTexto(TFxIndicadorDeducao valor);
QString IndicadorProcessoParaTexto(TFxIndicadorProcesso valor);
QString IndicadorObrigacaoParaTexto(TFxIndicadorObrigacao valor);
int TpLigacaoParaNumero(TFxTpLigacao valor);
// The three below raise EFxSPEDFiscalException for a value outside their enumeration.
QString FinalidadeEmissaoParaTexto(TFxFinalidadeEmissaoDocumentoEletronico valor);
int IndicadorDestinatarioParaNumero(TFxIndicadorDestinatarioAcessante valor);
QString FinEmissaoFaturaParaTexto(TFxFinEmissaoFaturaEletronica valor);
QString FormaPagtoParaTexto(TFxIndicadorFormaPagto valor);
QString TipoFaturamentoParaTexto(TFxTipoFaturamentoDocumentoEletronico valor);
QString TipoOperacaoSTParaTexto(TFxIndTipoOperacaoST valor);

// A date of the calendar as the record values hold it, and a date written as the findings
// name it ("dd/MM/yyyy").
inline platform::base::TDateTime Data(int ano, int mes, int dia) {
    return platform::base::DateToTDateTime(QDate(ano, mes, dia));
}
inline QString DataCurta(platform::base::TDateTime d) {
    return platform::base::TDateTimeToDate(d).toString(QStringLiteral("dd/MM/yyyy"));
}

// The layout version of a period starting on the date (the main window's rule); raises
// EFxSPEDFiscalException "Versão do layout não implementada!" after 2026.
TFxVersaoLeiauteSPEDFiscal VersaoLeiauteDoPeriodo(platform::base::TDateTime inicio);

// Field checks: true when the value is acceptable.
bool UFValida(const QString& uf);                         // empty fails
bool CEPValidoUF(const QString& cep, const QString& uf);  // empty fails
bool CNPJValido(const QString& cnpj);                     // empty passes
bool CPFValido(const QString& cpf);                       // empty passes
bool IEValidaUF(const QString& ie, const QString& uf);    // empty fails
bool GeneroValido(const QString& genero);                 // "00" .. "99"
bool ClasseConsumoValida(const QString& modelo, const QString& classe);

// The text with zeros added on the left up to the width; never cut.
QString PreencheZerosEsquerda(const QString& texto, int largura);

}  // namespace tools::sped::efd
