/*
 * Queries a product's GTIN through the registered fiscal module and decides whether the answer
 * validates it. The query is configured, run under the progress runner, turned into text, logged
 * and then compared with the product's NCM and CEST. A mismatch is raised as a private exception,
 * so it ends in the same result fields as any other failure. The module pointer is shared by the
 * whole program.
 */
#include "products/product/core/consulta_gtin.h"

#include "framework/startup/core/app_log.h"
#include "platform/base/erro.h"

#include <QStringList>
#include <exception>

namespace products {

namespace {

// Returns a reference to the static pointer so that the setter can assign through it; it is null
// until then.
IModuloGTIN*& Modulo() {
    static IModuloGTIN* modulo = nullptr;
    return modulo;
}

// Drops masks before comparing: "17.001.00" becomes "1700100".
QString Digitos(const QString& texto) {
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

// False for empty text, zero, non-numeric text and values too large for 64 bits; the caller then
// skips that comparison.
bool InteiroPositivo(const QString& texto) {
    bool ok = false;
    const qlonglong v = texto.toLongLong(&ok);
    return ok && v > 0;
}

// Its what() is a fixed word, so the message has to be read from FTexto.
class EDivergenciaGTIN : public std::exception {
public:
    explicit EDivergenciaGTIN(QString Texto) : FTexto(std::move(Texto)) {}
    const char* what() const noexcept override { return "GTIN"; }
    QString FTexto;
};

}  // namespace

IModuloGTIN* ModuloGTIN() {
    return Modulo();
}

// The module is not owned here: whoever destroys it must first set another or null.
void DefinirModuloGTIN(IModuloGTIN* m) {
    Modulo() = m;
}

QString MensagemErroConsultaGTIN(const QString& Erro) {
    return QString::fromUtf8("Ocorreu o seguinte erro ao consultar o GTIN na SEFAZ:") +
           QLatin1Char('\n') + Erro + QLatin1Char('\n') +
           QString::fromUtf8("Entre em contato com o suporte técnico.");
}

TResultadoConsultaGTIN ConsultarGTINProduto(IModuloGTIN& m, const QString& GTIN,
                                            const QString& NCMProduto, const QString& CESTProduto,
                                            const QString& TituloLog) {
    TResultadoConsultaGTIN r;
    const QString ncm = Digitos(NCMProduto);
    const QString cest = Digitos(CESTProduto);
    try {
        m.ConfigurarConsultaGTIN();
        framework::ExecutarComProgressoFiscal(m.AoProgressoGTIN(),
                                              [&] { r.Respondeu = m.FxGTIN1().Consultar(GTIN); });
        // Without an answer there is neither text nor error, and the GTIN stays unvalidated.
        if (!r.Respondeu)
            return r;
        const TRespostaGTIN a = m.FxGTIN1().Resposta();
        r.Texto =
            QStringList{QStringLiteral("GTIN Consultado: ") + GTIN,
                        QStringLiteral("Retorno: ") +
                            a.DataHoraResposta.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                        QStringLiteral("Status: ") + QString::number(a.CodigoStatus),
                        QStringLiteral("Motivo: ") + a.Motivo,
                        QStringLiteral("Tipo GTIN: ") + a.TipoGTIN,
                        QStringLiteral("Produto: ") + a.DescricaoProduto,
                        QStringLiteral("NCM: ") + a.NCM,
                        QStringLiteral("CEST: ") + a.CEST}
                .join(QLatin1Char('\n'));
        // Logged before the comparisons, so a mismatching answer is recorded too.
        framework::RegistrarLogInfo(TituloLog + QLatin1Char('\n') + r.Texto);
        const QString ncmResposta = a.NCM.trimmed();
        if (InteiroPositivo(ncmResposta) && ncmResposta != ncm)
            throw EDivergenciaGTIN(
                QString::fromUtf8("NCM consultado na SEFAZ \"%1\" não corresponde ao NCM \"%2\" "
                                  "informado no produto, verifique o cadastro do produto!")
                    .arg(ncmResposta, ncm));
        QString cestResposta = a.CEST.trimmed();
        if (InteiroPositivo(cestResposta)) {
            // Restores leading zeros lost in the answer: "300100" becomes "0300100".
            cestResposta = cestResposta.rightJustified(7, QLatin1Char('0'));
            if (cestResposta != cest)
                throw EDivergenciaGTIN(
                    QString::fromUtf8("CEST consultado na SEFAZ \"%1\" não corresponde ao CEST "
                                      "\"%2\" informado no produto, verifique o cadastro do "
                                      "produto!")
                        .arg(cestResposta, cest));
        }
        // Only the registry's success marks the GTIN: a refused or unknown GTIN whose answer
        // carries no NCM or CEST must not count as validated.
        r.Validou = a.CodigoStatus == kStatusGTINConsultaSucesso;
    } catch (const EDivergenciaGTIN& e) {
        // Respondeu and Texto keep their values, so a mismatch returns both the answer and the
        // error. This handler must precede the std::exception one, which would report just "GTIN".
        r.Validou = false;
        r.Erro = e.FTexto;
    } catch (const platform::base::EErro& e) {
        r.Validou = false;
        r.Erro = e.Mensagem();
    } catch (const std::exception& e) {
        r.Validou = false;
        r.Erro = QString::fromUtf8(e.what());
    }
    return r;
}

}  // namespace products
