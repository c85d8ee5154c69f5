/*
 * Expands the header's code lists into tables private to this file and into the conversions
 * declared there. The version functions at the end are written by hand on top of the generated
 * VersaoCTeToStr.
 */
#include "transport/cte/library/conversions/core/conversao_cte.h"

#include "dfe/base/core/dfe_exception.h"

namespace transport::cte {

namespace {

#define CTE_TABELA(Type, ToStr, StrTo) DOC_TRANSP_TABELA(Type, CTE_LIST_##Type)
CTE_CODIGOS(CTE_TABELA, CTE_TABELA)

}  // namespace

CTE_CODIGOS(DOC_TRANSP_DEFINIR_LOOKUP, DOC_TRANSP_DEFINIR_INDEXADO)

DOC_TRANSP_DEFINIR_TEXTO(TModeloCTe, ModeloCTeToPrefixo)
DOC_TRANSP_DEFINIR_TEXTO(TFormaPagamento, FormaPagamentoToDescricao)
DOC_TRANSP_DEFINIR_TEXTO(TTipoCTe, TipoCTeToDescricao)
DOC_TRANSP_DEFINIR_TEXTO(TTipoServico, TipoServicoToDescricao)
DOC_TRANSP_DEFINIR_TEXTO(TTomador, TomadorToDescricao)
DOC_TRANSP_DEFINIR_TEXTO(TRspSeg, RspSegToDescricao)
DOC_TRANSP_DEFINIR_TEXTO(TDirecao, DirecaoToDescricao)
DOC_TRANSP_DEFINIR_TEXTO(TTipoDocumentoAnterior, TipoDocumentoAnteriorToDescricao)
DOC_TRANSP_DEFINIR_TEXTO(TtpMotivo, tpMotivoToDescricao)

double VersaoCTeToDbl(TVersaoCTe value) {
    return documento::NumeroDaVersao(VersaoCTeToStr(value), 2);
}

TVersaoCTe DblToVersaoCTe(bool& ok, double value) {
    ok = true;
    // Whole numbers this small are exact in a double, so == is enough; 3.1 matches nothing and
    // falls through.
    if (value == 3)
        return TVersaoCTe::ve300;
    if (value == 4)
        return TVersaoCTe::ve400;
    // 2 and an unknown number return the same ve200, so only ok tells them apart: 0 gives false.
    ok = value == 2;
    return TVersaoCTe::ve200;
}

QString VersaoModalToStr(TVersaoCTe versao, TModal modal) {
    // Tested first, so an unknown modal stays empty whatever the version.
    if (dfe::ModalToStr(modal).isEmpty())
        return QString();
    // The modal's version is the document's; a value outside the enumeration writes "2.00".
    const QString codigo = VersaoCTeToStr(versao);
    return codigo.isEmpty() ? QStringLiteral("2.00") : codigo;
}

}  // namespace transport::cte
