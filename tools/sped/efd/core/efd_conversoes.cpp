/*
 * Turns enumeration values into the codes of the file's fields and decides which field contents
 * are acceptable. Most conversions answer an unknown value with an empty text or 0, three raise
 * EFxSPEDFiscalException, and IndOperParaTexto and CodSitParaTexto write the number without a
 * range test. Where a code equals the enumerator's number it is printed directly, so renumbering
 * such an enumeration changes the file. The field checks mostly settle the empty case themselves
 * and leave the rest to the platform's validators.
 */
#include "tools/sped/efd/core/efd_conversoes.h"

#include <QStringList>

#include "platform/fxutil/cep_uf.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/inscricao_estadual.h"
#include "tools/sped/efd/core/efd_excecoes.h"

namespace tools::sped::efd {
namespace {

QString DoisDigitos(int n) {
    return QString::number(n).rightJustified(2, QChar('0'));
}

bool DoisDigitosEntre(const QString& texto, int de, int ate) {
    // The size is tested first, so the two index accesses stay within the text. QChar::isDigit
    // also accepts decimal digits of other scripts, hence the extra limit at '9'.
    if (texto.size() != 2 || !texto[0].isDigit() || !texto[1].isDigit() ||
        texto[0].unicode() > '9' || texto[1].unicode() > '9') {
        return false;
    }
    int n = texto.toInt();
    return n >= de && n <= ate;
}

}  // namespace

QString VersaoLeiauteParaTexto(TFxVersaoLeiauteSPEDFiscal valor) {
    if (valor < vlVersao100 || valor > vlVersao119) {
        return {};
    }
    // The enumeration counts from 0 and the codes from 1: vlVersao119 has the number 19 and gives
    // "020".
    return QString::number(static_cast<int>(valor) + 1).rightJustified(3, QChar('0'));
}

QString IndPerfilParaTexto(TFxIndPerfil valor) {
    switch (valor) {
        case pfPerfilA:
            return QStringLiteral("A");
        case pfPerfilB:
            return QStringLiteral("B");
        case pfPerfilC:
            return QStringLiteral("C");
        case pfPerfilD:
            return QStringLiteral("D");
        default:
            return {};
    }
}

QString IndOperParaTexto(TFxIndOper valor) {
    return QString::number(static_cast<int>(valor));
}

QString IndEmitParaTexto(TFxIndEmit valor) {
    switch (valor) {
        case edEmissaoPropria:
            return QStringLiteral("0");
        case edTerceiros:
            return QStringLiteral("1");
        default:
            return {};
    }
}

QString CodSitParaTexto(TFxCodSit valor) {
    return DoisDigitos(static_cast<int>(valor));
}

QString GrupoTensaoParaTexto(TFxGrupoTensao valor) {
    // gtNenhum is excluded together with the values out of range, so it leaves the field empty
    // instead of writing "00".
    if (valor <= gtNenhum || valor > gtB4b) {
        return {};
    }
    return DoisDigitos(static_cast<int>(valor));
}

QString MovimentoBensParaTexto(TFxMovimentoBens valor) {
    // Indexed by the enumerator itself, so the order of the texts must follow TFxMovimentoBens; a
    // new enumerator needs its text at the same position and a new upper limit below.
    static const char* const kTextos[] = {"SI", "IM", "IA", "CI", "MC", "BA", "AT", "PE", "OT"};
    if (valor < mbcSI || valor > mbcOT) {
        return {};
    }
    return QString::fromLatin1(kTextos[valor]);
}

QString MotivoRessarcimentoParaTexto(TFxCodMotivoRessarcimento valor) {
    // The accepted codes have a gap: 1 to 6 and 9 are written, while 0, 7 and 8 give an empty
    // field.
    if ((valor >= 1 && valor <= 6) || valor == 9) {
        return QString::number(valor);
    }
    return {};
}

QString IndicadorDeducaoParaTexto(TFxIndicadorDeducao valor) {
    // Mapped case by case because the codes jump from "2" to "9" for tidOutros;
    // IndicadorProcessoParaTexto has the same jump.
    switch (valor) {
        case tidCompensacaoISS:
            return QStringLiteral("0");
        case tidBeneficioFiscal:
            return QStringLiteral("1");
        case tidDecisaoAdministrativa:
            return QStringLiteral("2");
        case tidOutros:
            return QStringLiteral("9");
        default:
            return {};
    }
}

QString IndicadorProcessoParaTexto(TFxIndicadorProcesso valor) {
    switch (valor) {
        case tipSefin:
            return QStringLiteral("0");
        case tipJusticaFederal:
            return QStringLiteral("1");
        case tipJusticaEstadual:
            return QStringLiteral("2");
        case tipOutros:
            return QStringLiteral("9");
        default:
            return {};
    }
}

QString IndicadorObrigacaoParaTexto(TFxIndicadorObrigacao valor) {
    if (valor < tioISSProprio || valor > tioISSUniprofissionais) {
        return {};
    }
    return QString::number(static_cast<int>(valor));
}

int TpLigacaoParaNumero(TFxTpLigacao valor) {
    switch (valor) {
        case tlMonofasico:
            return 1;
        case tlBifasico:
            return 2;
        case tlTrifasico:
            return 3;
        default:
            return 0;
    }
}

QString FinalidadeEmissaoParaTexto(TFxFinalidadeEmissaoDocumentoEletronico valor) {
    // Without a default branch, a compiler can warn about an enumerator that is not handled. A
    // number cast from outside the enumeration falls through to the exception, while
    // fedcNaoDefinida is a known value and leaves the field empty.
    switch (valor) {
        case fedcNaoDefinida:
            return {};
        case fedcNormal:
            return QStringLiteral("1");
        case fedcSubstituicao:
            return QStringLiteral("2");
        case fedcNormalComAjuste:
            return QStringLiteral("3");
    }
    throw EFxSPEDFiscalException(
        QStringLiteral("TFxFinalidadeEmissaoDocumentoEletronico com valor inválido."));
}

int IndicadorDestinatarioParaNumero(TFxIndicadorDestinatarioAcessante valor) {
    switch (valor) {
        case iedaContribuinteICMS:
            return 1;
        case iedaContribuinteIsentoInscricaoCadastroICMS:
            return 2;
        case iedaNaoContribuinte:
            return 9;
    }
    throw EFxSPEDFiscalException(
        QStringLiteral("TFxIndicadorDestinatarioAcessante com valor inválido."));
}

QString FinEmissaoFaturaParaTexto(TFxFinEmissaoFaturaEletronica valor) {
    // The codes do not follow a sequence: normal is "0", then come "3" and "4". They also differ
    // from FinalidadeEmissaoParaTexto, where normal is "1", so the two cannot be swapped.
    switch (valor) {
        case ffcNaoDefinida:
            return {};
        case ffcNormal:
            return QStringLiteral("0");
        case ffcSubstituicao:
            return QStringLiteral("3");
        case ffcAjuste:
            return QStringLiteral("4");
    }
    throw EFxSPEDFiscalException(
        QStringLiteral("TFxFinEmissaoFaturaEletronica com valor inválido"));
}

QString FormaPagtoParaTexto(TFxIndicadorFormaPagto valor) {
    if (valor < fpgPrePago || valor > fpgPosPago) {
        return {};
    }
    return QString::number(static_cast<int>(valor));
}

QString TipoFaturamentoParaTexto(TFxTipoFaturamentoDocumentoEletronico valor) {
    if (valor < tfdeFaturamentoNormal || valor > tfdeCofaturamento) {
        return {};
    }
    return QString::number(static_cast<int>(valor));
}

QString TipoOperacaoSTParaTexto(TFxIndTipoOperacaoST valor) {
    if (valor < toCombustiveisLubrificantes || valor > toRecusadeRecebimento) {
        return {};
    }
    return QString::number(static_cast<int>(valor));
}

TFxVersaoLeiauteSPEDFiscal VersaoLeiauteDoPeriodo(platform::base::TDateTime inicio) {
    QDate data = platform::base::TDateTimeToDate(inicio);
    int ano = data.year();
    // Every year up to 2008 shares the first version.
    if (ano <= 2008) {
        return vlVersao100;
    }
    // Must come before the casts below: 2027 - 2007 would give 20, one past vlVersao119.
    // Supporting another year takes a new enumerator as well as a higher limit here and in
    // VersaoLeiauteParaTexto.
    if (ano > 2026) {
        throw EFxSPEDFiscalException(QStringLiteral("Versão do layout não implementada!"));
    }
    if (ano <= 2011) {
        return static_cast<TFxVersaoLeiauteSPEDFiscal>(ano - 2008);  // 2009 "002" .. 2011 "004"
    }
    // 2012 has two versions, changing in July: June gives "005" and July "006". That extra version
    // is why the offset is 2008 before this year and 2007 after it.
    if (ano == 2012) {
        return data.month() <= 6 ? vlVersao104 : vlVersao105;
    }
    return static_cast<TFxVersaoLeiauteSPEDFiscal>(ano - 2007);  // 2013 "007" .. 2026 "020"
}

bool UFValida(const QString& uf) {
    return !uf.isEmpty() && platform::fxutil::UFValida(uf);
}

bool CEPValidoUF(const QString& cep, const QString& uf) {
    // ValidarCEPUF returns a text, and an empty one means that the code fits the state.
    return !cep.trimmed().isEmpty() && platform::fxutil::ValidarCEPUF(cep, uf).isEmpty();
}

bool CNPJValido(const QString& cnpj) {
    // An absent number is accepted here and in CPFValido, so a caller that requires one must test
    // for the empty text itself.
    return cnpj.isEmpty() || platform::fxutil::CNPJValido(cnpj);
}

bool CPFValido(const QString& cpf) {
    return cpf.isEmpty() || platform::fxutil::CPFValido(cpf);
}

bool IEValidaUF(const QString& ie, const QString& uf) {
    return !ie.trimmed().isEmpty() && platform::fxutil::IEValida(ie, uf);
}

bool GeneroValido(const QString& genero) {
    return DoisDigitosEntre(genero, 0, 99);
}

bool ClasseConsumoValida(const QString& modelo, const QString& classe) {
    if (modelo == QLatin1String("06") || modelo == QLatin1String("28")) {
        return DoisDigitosEntre(classe, 1, 8);
    }
    if (modelo == QLatin1String("29")) {
        // Model 29 has separate ranges: 00 to 07, 20 to 27, 80, 90 to 97 and 99. Thus "27" passes
        // and "28" does not.
        return DoisDigitosEntre(classe, 0, 7) || DoisDigitosEntre(classe, 20, 27) ||
               classe == QLatin1String("80") || DoisDigitosEntre(classe, 90, 97) ||
               classe == QLatin1String("99");
    }
    // Other models have no class rule here, so whatever text they carry is accepted, the empty one
    // included.
    return true;
}

QString PreencheZerosEsquerda(const QString& texto, int largura) {
    // With a width of 2, "7" becomes "07", the empty text becomes "00" and "123" stays whole.
    return texto.size() >= largura ? texto : texto.rightJustified(largura, QChar('0'));
}

}  // namespace tools::sped::efd
