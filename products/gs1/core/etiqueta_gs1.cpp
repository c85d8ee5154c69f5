/*
 * Rules for GS1 box labels: numbering, required fields and print data, with nothing kept between
 * calls. A new key is derived from the last one, and the label number from the key. For printing,
 * ConsultarImpressaoEtiquetaGS1 reads through the interface it is given and raises on incomplete
 * data, while DadosParaModeloGS1 works on a copy of such a record and fits its GTIN and DataMatrix
 * to the model.
 */
#include "products/gs1/core/etiqueta_gs1.h"

#include "framework/common/core/campos_obrigatorios.h"
#include "framework/messages/core/tipos_mensagem.h"

namespace products {

TChaveEtiquetaGS1 ProximaChaveEtiquetaGS1(const TChaveEtiquetaGS1& Ultima) {
    // The test is strict, so 9999998 still gives 9999999 and only the maximum itself rolls over:
    // (0, 9999999) gives (1, 1).
    if (Ultima.SerialCaixa < kSerialMaximoEtiquetaGS1)
        return {Ultima.Extensao, Ultima.SerialCaixa + 1};
    return {Ultima.Extensao + 1, 1};
}

qint64 NumeroEtiquetaGS1(const TChaveEtiquetaGS1& Chave) {
    // Five is a least width, not a limit: (3, 99999) gives 399999 and (3, 100000) gives 3100000.
    // Extension 0 leaves leading zeros that the conversion drops, so (0, 42) becomes "000042" and
    // then 42.
    const QString texto = QString::number(Chave.Extensao) +
                          QStringLiteral("%1").arg(Chave.SerialCaixa, 5, 10, QLatin1Char('0'));
    return texto.toLongLong();
}

QString ValidarEtiquetaGS1(const TDadosInclusaoEtiquetaGS1& Dados) {
    using framework::TCampoObrigatorio;
    // Only presence is tested, and the order here is the order of the message.
    return framework::MensagemCamposObrigatorios({
        TCampoObrigatorio::Criar(QStringLiteral("Produto"), Dados.Produto > 0),
        TCampoObrigatorio::Criar(QStringLiteral("Data de cadastro"), Dados.Cadastro.isValid()),
        TCampoObrigatorio::Criar(QStringLiteral("Data de validade"), Dados.Validade.isValid()),
    });
}

TDadosImpressaoGS1 ConsultarImpressaoEtiquetaGS1(IConsultaImpressaoGS1& Consulta,
                                                 const TChaveEtiquetaGS1& Chave,
                                                 TModeloImpressaoGS1 Modelo) {
    using framework::EInvalidOpException;
    using namespace mensagens_gs1;
    // The standard record is read for every model, because the three bar codes are checked on it
    // even when another record is returned.
    TDadosImpressaoGS1 dados = Consulta.Consultar(Chave, false);
    if (dados.Barras1.isEmpty())
        throw EInvalidOpException(kConfiraBarras1);
    if (dados.Barras2.isEmpty())
        throw EInvalidOpException(kConfiraBarras2);
    if (dados.Barras3.isEmpty())
        throw EInvalidOpException(kConfiraBarras3);
    if (Modelo == TModeloImpressaoGS1::miRastreabilidade ||
        Modelo == TModeloImpressaoGS1::miCarrefour) {
        // This record replaces the first one whole; no field of the standard read is merged into
        // it.
        dados = Consulta.Consultar(Chave, true);
        if (Modelo == TModeloImpressaoGS1::miRastreabilidade &&
            dados.DataMatrix.trimmed().isEmpty())
            throw EInvalidOpException(kSemDataMatrix);
        // One blank code out of the three is enough to refuse the label.
        if (Modelo == TModeloImpressaoGS1::miCarrefour &&
            (dados.CarrefourLegivel1.trimmed().isEmpty() ||
             dados.CarrefourLegivel2.trimmed().isEmpty() ||
             dados.CarrefourLegivel3.trimmed().isEmpty()))
            throw EInvalidOpException(kSemCarrefour);
    }
    return dados;
}

TDadosImpressaoGS1 DadosParaModeloGS1(TDadosImpressaoGS1 d, TModeloImpressaoGS1 Modelo) {
    const QChar gs(29);
    if (Modelo == TModeloImpressaoGS1::miRastreabilidade ||
        Modelo == TModeloImpressaoGS1::miCarrefour) {
        const QString curta = d.GTIN.trimmed();
        const QString longa = CompletarGTIN14(curta);
        // The two differ only when zeros were added; with 14 digits there is nothing to rewrite.
        if (!curta.isEmpty() && longa != curta) {
            const QString de = QStringLiteral("(01)") + curta;
            const QString para = QStringLiteral("(01)") + longa;
            for (QString* texto : {&d.Legivel1, &d.CarrefourLegivel1, &d.DataMatrix})
                texto->replace(de, para);
            // This form has no parentheses to mark the element, so only the start is rewritten;
            // the same digits further on may belong to other data.
            const QString inicio = gs + QStringLiteral("01") + curta;
            if (d.DataMatrix.startsWith(inicio))
                d.DataMatrix = gs + QStringLiteral("01") + longa + d.DataMatrix.mid(inicio.size());
        }
        if (!curta.isEmpty())
            d.GTIN = longa;
    }
    // Escaping has to come after the padding, whose prefix test looks for the raw separator. It
    // applies to every model.
    if (d.DataMatrix.startsWith(gs))
        d.DataMatrix.replace(gs, QStringLiteral("&1;"));
    return d;
}

QString CompletarGTIN14(const QString& Gtin) {
    const QString t = Gtin.trimmed();
    // Only the length decides; the characters are not checked to be digits.
    if (t.size() == 8 || t.size() == 12 || t.size() == 13)
        return t.rightJustified(14, QLatin1Char('0'));
    return t;
}

}  // namespace products
