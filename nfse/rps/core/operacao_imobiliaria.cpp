/*
 * Checks a real-estate operation, scales its totals to the provider's co-ownership percentage and
 * compares the outcome with the values typed in the draft. Control goes from the operation's own
 * figures to each unit and then to each of its adjustments, and the first fault found stops the
 * work with an ERecusa. The shares are computed after these checks have passed. The draft check
 * wraps all this and hands the fault back as text instead of an exception.
 */
#include "nfse/rps/core/operacao_imobiliaria.h"

#include "nfse/rps/core/calculo_nfse.h"
#include "nfse/rps/core/formato_nfse.h"
#include "platform/base/recusa.h"
#include "platform/fxutil/texto.h"

#include <QStringList>

namespace nfse {
namespace {

using platform::base::ERecusa;

bool OitoDigitos(const QString& texto) {
    return texto.size() == 8 && platform::fxutil::ApenasDigitos(texto);
}

// Accepts exactly the seven-digit numbers, so 0, the mark for not informed, is refused.
bool MunicipioValido(int municipio) {
    return municipio >= 1000000 && municipio <= 9999999;
}

}  // namespace

void ValidarUnidadeImobiliaria(const TUnidadeImobiliariaNFSe& AUnidade) {
    const QString cib = AUnidade.CIB.trimmed();
    // A CIB that is not blank decides alone: with eight characters the address is not looked at,
    // and with another length the unit is refused even if its address is complete.
    if (!cib.isEmpty()) {
        if (cib.size() != 8)
            throw ERecusa(QStringLiteral("Informe o CIB da unidade com oito caracteres."));
        return;
    }
    const QString cep = AUnidade.CEP.trimmed();
    if (cep.size() != 8 || AUnidade.Logradouro.trimmed().isEmpty() ||
        AUnidade.Numero.trimmed().isEmpty())
        throw ERecusa(QStringLiteral("Informe o CIB ou o CEP, logradouro e numero da unidade."));
    // The length was settled above, so "0131010" gets the message about the missing address, while
    // "1234-567" has eight characters and is stopped here by its hyphen.
    if (!OitoDigitos(cep))
        throw ERecusa(QStringLiteral("O CEP da unidade deve conter oito digitos."));
}

void ValidarAjusteUnidadeImobiliaria(const TAjusteUnidadeImobiliariaNFSe& AAjuste,
                                     const QString& ANBS) {
    static const QStringList locacao = {"01", "02", "03"};
    const QString tipo = AAjuste.Tipo.trimmed();
    if (!locacao.contains(tipo) && tipo != QLatin1String("04") && tipo != QLatin1String("99"))
        throw ERecusa(QStringLiteral("Selecione um tipo de ajuste da unidade imobiliaria."));
    // Types 01 to 03 accept either of the two codes and type 04 only the first, while type 99 has
    // no NBS condition. The codes are compared exactly, so the caller must pass ANBS already
    // trimmed.
    if (locacao.contains(tipo) && ANBS != QLatin1String("110021000") &&
        ANBS != QLatin1String("110022000"))
        throw ERecusa(
            QStringLiteral("O tipo de ajuste da unidade exige NBS de locacao, cessao "
                           "onerosa ou arrendamento de imovel."));
    if (tipo == QLatin1String("04") && ANBS != QLatin1String("110021000"))
        throw ERecusa(
            QStringLiteral("O redutor social exige o NBS de operacao com imovel residencial."));
    // Equal sides are the fault in both directions: type 99 with a blank description, or another
    // type with a description filled in.
    if ((tipo == QLatin1String("99")) == AAjuste.Descricao.trimmed().isEmpty())
        throw ERecusa(
            QStringLiteral("Informe a descricao do ajuste somente para outras parcelas."));
    if (AAjuste.Valor <= Currency() || MaisDeDuasCasas(AAjuste.Valor))
        throw ERecusa(
            QStringLiteral("Informe o valor positivo do ajuste com ate duas casas decimais."));
}

TProporcionalImobiliarioNFSe CalcularOperacaoImobiliaria(const TOperacaoImobiliariaNFSe& AOperacao,
                                                         const QString& ANBS) {
    const TOperacaoImobiliariaNFSe& o = AOperacao;
    if (!MunicipioValido(o.Municipio))
        throw ERecusa(QStringLiteral("Informe o municipio das unidades imobiliarias."));
    if (o.Copropriedade <= Currency() || o.Copropriedade > Currency::FromInt(100) ||
        MaisDeDuasCasas(o.Copropriedade))
        throw ERecusa(
            QStringLiteral("Informe o percentual de copropriedade acima de zero e ate "
                           "100%, com ate duas casas decimais."));
    // Each discount is tested for a negative value by itself, so that a negative one cannot offset
    // the other in the sum.
    if (o.ValorTotal <= Currency() || o.DescontoIncondicionadoTotal < Currency() ||
        o.DescontoCondicionadoTotal < Currency() ||
        o.ValorTotal < o.DescontoIncondicionadoTotal + o.DescontoCondicionadoTotal)
        throw ERecusa(
            QStringLiteral("Confira o valor total da operacao imobiliaria e os descontos "
                           "sobre esse valor."));
    if (o.Unidades.size() > 99)
        throw ERecusa(
            QStringLiteral("A DPS admite ate 99 unidades imobiliarias no mesmo "
                           "municipio."));
    const QString nbs = ANBS.trimmed();
    Currency ajustes;
    // An operation with no units passes and leaves the adjustments at zero.
    for (const TUnidadeImobiliariaNFSe& unidade : o.Unidades) {
        ValidarUnidadeImobiliaria(unidade);
        if (unidade.Ajustes.size() > 1000)
            throw ERecusa(
                QStringLiteral("Cada unidade admite ate 1000 ajustes da base de IBS/CBS."));
        for (const TAjusteUnidadeImobiliariaNFSe& ajuste : unidade.Ajustes) {
            ValidarAjusteUnidadeImobiliaria(ajuste, nbs);
            ajustes += ajuste.Valor;
        }
    }
    TProporcionalImobiliarioNFSe p;
    p.Servicos = AplicarPercentual(o.ValorTotal, o.Copropriedade);
    p.DescontoIncondicionado = AplicarPercentual(o.DescontoIncondicionadoTotal, o.Copropriedade);
    p.DescontoCondicionado = AplicarPercentual(o.DescontoCondicionadoTotal, o.Copropriedade);
    // The full amounts are summed first and rounded once. At 33.33%, three adjustments of 1.00
    // give 1.00 from 3.00, whereas rounding each share would give 0.99.
    p.Ajustes = AplicarPercentual(ajustes, o.Copropriedade);
    // The conditioned discount is left out of this limit; it was only held against the total
    // above.
    if (p.Servicos < p.DescontoIncondicionado + p.Ajustes)
        throw ERecusa(
            QStringLiteral("O desconto incondicionado e os ajustes dos imoveis excedem o "
                           "valor proporcional da operacao."));
    return p;
}

QString ValidarOperacaoImobiliariaRPS(const TRascunhoRPS& ARascunho) {
    const TEntradaCalculoNFSe& t = ARascunho.Totais;
    // These refusals come before the calculation, so they win over a fault in the operation
    // itself. ServicoNacional is not read here: the caller decides which drafts this check applies
    // to.
    if (t.ISSRetido || !t.AliquotaISS.IsZero() || !t.AliquotaISSRetido.IsZero() ||
        !t.ValorDeducoes.IsZero() || !t.PercentualAjusteBaseISSQN.IsZero() ||
        !ARascunho.DocumentosAjuste.empty())
        return QStringLiteral(
            "A operacao imobiliaria nao admite ISSQN nem ajustes fora dos dados dos imoveis.");
    TProporcionalImobiliarioNFSe p;
    try {
        p = CalcularOperacaoImobiliaria(ARascunho.OperacaoImobiliaria, ARascunho.NBS);
    } catch (const platform::base::EErro& e) {
        return e.Mensagem();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    // The match is exact, so one cent of difference is refused. The share of the adjustments has
    // no counterpart in this comparison; it only served the limit check in the calculation.
    if (t.ValorServicos != p.Servicos || t.DescontoIncondicionado != p.DescontoIncondicionado ||
        t.DescontoCondicionado != p.DescontoCondicionado)
        return QStringLiteral(
                   "Informe os valores proporcionais do RPS. Servicos %1, desconto "
                   "incondicionado %2 e desconto condicionado %3.")
            .arg(FormatarDuasCasas(p.Servicos), FormatarDuasCasas(p.DescontoIncondicionado),
                 FormatarDuasCasas(p.DescontoCondicionado));
    return {};
}

}  // namespace nfse
