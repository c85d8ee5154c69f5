#pragma once

#include "tools/fiscalfiles/sintegra/core/sintegra_modelo.h"

#include <QVariantList>

namespace tools::sintegra {

// The printf-like expansion of the findings' messages: %s a text, %d an integer, %N.Nd an
// integer zero-padded to N digits, %N.Mf a number with M decimals and the decimal comma
// (padded with blanks to N), %% a percent sign. A missing value leaves the text of its
// directive.
QString ExpandirMensagem(const QString& formato, const QVariantList& valores);

// The root of one SINTEGRA file: the informant, the period, the nature of the operations,
// the purpose, one list per record kind, and the two events through which the validation
// findings and the progress are reported.
class TSintegra : public TSintegraObject {
public:
    TSintegra();

    BO_SINTEGRA_PROPRIEDADE(TErrorEvent, OnErro)
    BO_SINTEGRA_PROPRIEDADE(TProgressoEvent, OnProgresso)
    BO_SINTEGRA_PROPRIEDADE(QDate, DataInicial)
    BO_SINTEGRA_PROPRIEDADE(QDate, DataFinal)
    BO_SINTEGRA_PROPRIEDADE(TCodIdentificaOper, NatOperacao)
    BO_SINTEGRA_PROPRIEDADE(TCodFinalidade, Finalidade)
    BO_SINTEGRA_PROPRIEDADE(IEmpresa, Empresa)
    BO_SINTEGRA_PROPRIEDADE(INFLista, NF)
    BO_SINTEGRA_PROPRIEDADE(ICFReducaoLista, CFReducao)
    BO_SINTEGRA_PROPRIEDADE(ICFResumoMesLista, CFResumoMes)
    BO_SINTEGRA_PROPRIEDADE(INFCLista, NFC)
    BO_SINTEGRA_PROPRIEDADE(INFCResumoMesLista, NFCResumoMes)
    BO_SINTEGRA_PROPRIEDADE(IProdutoLista, Produto)
    BO_SINTEGRA_PROPRIEDADE(IGNRELista, GNRE)
    BO_SINTEGRA_PROPRIEDADE(IInventarioLista, Inventario)
    BO_SINTEGRA_PROPRIEDADE(INFTelecomunicacaoLista, NFTelecomunicao)
public:
    QString Versao() const { return QStringLiteral("3.0a"); }

    void NotificarErro(const QString& mensagem) const;
    void NotificarProgresso(const QString& mensagem, int total, int progresso) const;

    // Writes the file of the model (full path): the period and company checks, then the
    // record groups in the file's order, each record as soon as it is built, into a
    // temporary file beside the chosen one that replaces it at the end; after a failure no
    // new file is left and an older one stays as it was. Findings go to OnErro and do not
    // stop it. True when the file was written; every failure raises ESintegraException.
    bool GerarArquivo(const QString& aArquivo);
    // The clock of the period check "not after today" (by default the system's date).
    void DefinirRelogio(std::function<QDate()> hoje) { FHoje = std::move(hoje); }

    // Empties the notes, reductions, coupon months, consumer notes, consumer-note months and
    // products; the guides, the inventory, the telecommunication notes, the company, the
    // period, the nature and the purpose stay.
    void LimparRegistros();

    // The checks of the writer: a failed one reports its message once (expanded with the
    // values when given; the expansion happens even when the check passes); nothing else.
    void Check(bool Condicao, const QString& Msg) const;
    void Check(bool Condicao, const QString& Msg, const QVariantList& Fmt) const;
    void Check(const QString& StrNaoNula, const QString& Msg) const;
    void Check(const QString& StrNaoNula, const QString& Msg, const QVariantList& Fmt) const;
    void Check(double Valor, double Minimo, double Maximo, const QString& Msg) const;
    void Check(double Valor, double Minimo, double Maximo, const QString& Msg,
               const QVariantList& Fmt) const;

    // Field formatting of the registers.
    static QString AlinharEsquerda(const QString& texto, int largura, QChar preenchimento);
    static QString AlinharDireita(const QString& texto, int largura, QChar preenchimento);
    static QString FormatarInteiro(qint64 valor, int largura, QChar preenchimento);
    // The value times ten to the decimals, truncated towards zero (not rounded).
    static QString FormatarValor(int largura, int decimais, QChar preenchimento, Currency valor);
    static QString FormatarData(const QDate& data);

    // The file's code of each enumeration value. A situation or freight term outside its
    // enumeration raises ESintegraException ("Situação desconhecida.", "Modalidade de frete
    // desconhecida."); the other operations give an empty code for such a value.
    static QString CodigoNaturezaOperacao(TCodIdentificaOper valor);
    static QString CodigoFinalidade(TCodFinalidade valor);
    static QString CodigoModeloDocumento(TModDocumento valor);
    static QString CodigoTipoEmitente(TTipoEmitente valor);
    static QString CodigoSituacao(TSituacao valor);
    static QString CodigoModalidadeFrete(TModalidadeFrete valor);
    static QString CodigoTipoReceita(TTipoReceita valor);
    static QString CodigoTipoPosse(TTipoPosse valor);

    // A rate of four digits with two implied decimals other than zero, or one of the letter
    // codes "F", "I", "N", "CANC", "DESC", "ISS" (blanks around removed).
    static bool SituacaoTributariaValida(const QString& texto);

private:
    using TEscrever = std::function<void(const QString& tipo, const QString& registro)>;
    void ConferirPeriodoEEmpresa() const;
    void GerarRegistros10e11(const TEscrever& escrever) const;
    void GerarRegistros50a55(const TEscrever& escrever) const;
    void GerarRegistros60(const TEscrever& escrever) const;
    void GerarRegistros61(const TEscrever& escrever) const;
    void GerarRegistros70e71(const TEscrever& escrever) const;
    void GerarRegistros74(const TEscrever& escrever) const;
    void GerarRegistros75(const TEscrever& escrever) const;
    void GerarRegistros76e77(const TEscrever& escrever) const;
    // The first day of the month of a monthly summary; a month and year that form no date
    // raise (the generation ends with the message).
    static QDate PrimeiroDia(int ano, int mes);
    void GerarRegistros90(const TEscrever& escrever, const QHash<QString, int>& contagem) const;
    QString DataCurta(const QDate& data) const;
    // A valid date within DataInicial..DataFinal.
    bool NoPeriodo(const QDate& data) const;

    std::function<QDate()> FHoje;
};
using ISintegra = std::shared_ptr<TSintegra>;

// The totals records 90 of a file whose records of each type (by their two-digit type) were
// counted as they were written: the pairs of the types present in the file's order, nine to
// a line, the "99" pair with the number of lines of the whole file last, and the number of
// type-90 lines at the end of each.
QStringList MontarRegistros90(const TEmpresa& empresa, const QHash<QString, int>& contagem);

ISintegra NovoSintegra();
IProduto NovoProduto();

// 1000 < CFOP < 4000 or 5000 < CFOP < 8000.
bool CFOPValido(qint16 cfop);
// One of the 27 states or "EX" (abroad), in upper case.
bool UFValida(const QString& uf);
// The postal code's first three digits in the range of the state; false for an empty code, a
// code without its characters 6 to 8, a prefix that is not a number, or another state.
bool CEPValido(const QString& cep, const QString& uf);
// An 11-character CPF or a 14-character CNPJ (letters allowed in the CNPJ's first twelve)
// with its check digits; false for any other text, never raising.
bool CNPJCPFValido(const QString& documento);

}  // namespace tools::sintegra
