#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace tools::sintegra {

using platform::base::Currency;

// The in-memory model of one SINTEGRA file: small records held by shared pointers (the "I"
// names) in one list per record kind. No record refers back to its owner, so nothing
// cycles; a record lives while something holds it.

// Raised by the writer (and by the code operations for a value outside their enumeration).
class ESintegraException : public platform::base::EErro {
public:
    using platform::base::EErro::EErro;
};

using TErrorEvent = std::function<void(const QString& aErro)>;
using TProgressoEvent = std::function<void(const QString& Mensagem, int Total, int Progresso)>;

enum TCodIdentificaOper { opeInterestaduais, opeInterestSubTributaria, opeTotal };
enum TCodFinalidade { finNormal, finRetificacaoTotal, finRetificacaoAditiva, finDesfazimento };
enum TModDocumento { modMaqRegistradora, modPDV, modECF };
enum TSituacao { nfNormal, nfCancelado, nfExtNormal, nfExtCancelado, nfInutilizado, nfDenegado };
enum TTipoEmitente { tpeProprio, tpeTerceiros };
enum TTipoPosse { tpo1, tpo2, tpo3 };
enum TModalidadeFrete { mdfCIF, mdfFOB, mdfOUTROS };
enum TTipoReceita { recPropria, recTerceiros };

// The operations the setters and computed values share.
class TSintegraObject {
public:
    // The characters 0-9 of the text, in order.
    static QString SomenteNumeros(const QString& texto);
    // The ASCII letters and digits, case kept.
    static QString SomenteAlfanumericos(const QString& texto);
    // The digits of a CNPJ or CPF: 0-9 and the upper-case letters of the alphanumeric CNPJ.
    static QString DigitosCNPJ(const QString& texto);
    // The text read as a number (digits, an optional sign and a comma as the decimal
    // separator; blanks around it ignored) divided by ten to the power of `decimais`; 0 when
    // it is not a number. Never depends on the process locale.
    static double TextoParaValor(const QString& texto, int decimais);
    // The value rounded half away from zero to `decimais` places on its decimal digits (its
    // first 15 significant digits, as the value is printed).
    static double Arredondar(double valor, int decimais);
};

// One property read and written unchanged.
#define BO_SINTEGRA_PROPRIEDADE(Tipo, Nome) \
public:                                     \
    const Tipo& Nome() const {              \
        return F##Nome;                     \
    }                                       \
    void Set##Nome(const Tipo& valor) {     \
        F##Nome = valor;                    \
    }                                       \
                                            \
private:                                    \
    Tipo F##Nome{};

// The shared record of a kind (I...), its list (T...Lista) and the shared list (I...Lista).
#define BO_SINTEGRA_TIPOS_DE(Registro, ModeloLista)      \
    using I##Registro = std::shared_ptr<T##Registro>;    \
    using T##Registro##Lista = ModeloLista<T##Registro>; \
    using I##Registro##Lista = std::shared_ptr<T##Registro##Lista>;

#define BO_SINTEGRA_TIPOS(Registro) BO_SINTEGRA_TIPOS_DE(Registro, TListaSintegra)

// A list of one record kind: an ordered array of shared records. An index outside 0 to
// Count() - 1 raises.
template <class T>
class TListaSintegra : public TSintegraObject {
public:
    using Elemento = std::shared_ptr<T>;

    int Count() const { return static_cast<int>(FItens.size()); }
    Elemento GetItem(int indice) const { return FItens.at(Conferir(indice)); }
    void SetItem(int indice, Elemento item) {
        FItens.at(Conferir(indice)) = std::move(item);
        AoAlterar();
    }
    // A new record with its defaults, appended; the caller holds it as well.
    Elemento New() {
        auto item = std::make_shared<T>();
        FItens.push_back(item);
        AoAcrescentar();
        return item;
    }
    void Add(Elemento item) {
        FItens.push_back(std::move(item));
        AoAcrescentar();
    }
    void Insert(int indice, Elemento item) {
        if (indice < 0 || indice > Count()) {
            Conferir(indice);
        }
        FItens.insert(FItens.begin() + indice, std::move(item));
        AoAlterar();
    }
    void Delete(int indice) {
        FItens.erase(FItens.begin() + Conferir(indice));
        AoAlterar();
    }
    void Exchange(int a, int b) {
        std::swap(FItens.at(Conferir(a)), FItens.at(Conferir(b)));
        AoAlterar();
    }
    int IndexOf(const Elemento& item) const {
        for (int i = 0; i < Count(); ++i) {
            if (FItens[static_cast<size_t>(i)] == item) {
                return i;
            }
        }
        return -1;
    }
    void Remove(const Elemento& item) {
        const int i = IndexOf(item);
        if (i >= 0) {
            Delete(i);
        }
    }
    Elemento First() const { return GetItem(0); }
    Elemento Last() const { return GetItem(Count() - 1); }
    void Clear() {
        FItens.clear();
        AoAlterar();
    }
    auto begin() const { return FItens.begin(); }
    auto end() const { return FItens.end(); }

    virtual ~TListaSintegra() = default;

protected:
    virtual void AoAcrescentar() {}
    virtual void AoAlterar() {}
    std::vector<Elemento> FItens;

private:
    size_t Conferir(int indice) const {
        if (indice < 0 || indice >= Count()) {
            throw platform::base::EErro(
                QStringLiteral("Índice da lista fora dos limites (%1).").arg(indice));
        }
        return static_cast<size_t>(indice);
    }
};

// --- the company and the notes --------------------------------------------------------------

class TEmpresa : public TSintegraObject {
public:
    const QString& CNPJ() const { return FCNPJ; }
    void SetCNPJ(const QString& v) { FCNPJ = DigitosCNPJ(v); }
    const QString& InscEstadual() const { return FInscEstadual; }
    void SetInscEstadual(const QString& v) { FInscEstadual = SomenteAlfanumericos(v); }
    const QString& UF() const { return FUF; }
    void SetUF(const QString& v);
    const QString& Fone() const { return FFone; }
    void SetFone(const QString& v) { FFone = SomenteNumeros(v); }
    BO_SINTEGRA_PROPRIEDADE(QString, RazaoSocial)
    BO_SINTEGRA_PROPRIEDADE(QString, Municipio)
    BO_SINTEGRA_PROPRIEDADE(QString, Fax)
    BO_SINTEGRA_PROPRIEDADE(QString, Responsavel)
    BO_SINTEGRA_PROPRIEDADE(QString, Endereco)
    BO_SINTEGRA_PROPRIEDADE(QString, Complemento)
    BO_SINTEGRA_PROPRIEDADE(int, Numero)
    BO_SINTEGRA_PROPRIEDADE(QString, Bairro)
    BO_SINTEGRA_PROPRIEDADE(QString, CEP)
    BO_SINTEGRA_PROPRIEDADE(bool, ContribuinteIPI)
    BO_SINTEGRA_PROPRIEDADE(bool, SubstitutoTributario)
private:
    QString FCNPJ, FInscEstadual, FUF, FFone;
};
using IEmpresa = std::shared_ptr<TEmpresa>;

class TNFICMS : public TSintegraObject {
    BO_SINTEGRA_PROPRIEDADE(qint16, CFOP)
    BO_SINTEGRA_PROPRIEDADE(Currency, Aliquota)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorTotal)
    BO_SINTEGRA_PROPRIEDADE(Currency, BaseICMS)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorICMS)
    BO_SINTEGRA_PROPRIEDADE(Currency, IsentasNTribut)
    BO_SINTEGRA_PROPRIEDADE(Currency, Outras)
};
BO_SINTEGRA_TIPOS(NFICMS)

class TNFIPI : public TSintegraObject {
    BO_SINTEGRA_PROPRIEDADE(qint16, CFOP)
    BO_SINTEGRA_PROPRIEDADE(Currency, Valor)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorIPI)
    BO_SINTEGRA_PROPRIEDADE(Currency, IsentaNTrib)
    BO_SINTEGRA_PROPRIEDADE(Currency, Outras)
};
BO_SINTEGRA_TIPOS(NFIPI)

class TNFST : public TSintegraObject {
    BO_SINTEGRA_PROPRIEDADE(qint16, CFOP)
    BO_SINTEGRA_PROPRIEDADE(Currency, BaseCalcICMSST)
    BO_SINTEGRA_PROPRIEDADE(Currency, ICMSRetido)
    BO_SINTEGRA_PROPRIEDADE(Currency, DespAcessoria)
};
BO_SINTEGRA_TIPOS(NFST)

class TNFItem : public TSintegraObject {
    BO_SINTEGRA_PROPRIEDADE(qint16, CFOP)
    BO_SINTEGRA_PROPRIEDADE(QString, CST)
    BO_SINTEGRA_PROPRIEDADE(qint16, NumItem)
    BO_SINTEGRA_PROPRIEDADE(QString, CodProduto)
    BO_SINTEGRA_PROPRIEDADE(double, Quantidade)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorProduto)
    BO_SINTEGRA_PROPRIEDADE(Currency, Desconto)
    BO_SINTEGRA_PROPRIEDADE(Currency, BaseICMS)
    BO_SINTEGRA_PROPRIEDADE(Currency, BaseICMSST)
    BO_SINTEGRA_PROPRIEDADE(Currency, IPI)
    BO_SINTEGRA_PROPRIEDADE(Currency, Aliquota)
};
BO_SINTEGRA_TIPOS(NFItem)

class TNF : public TSintegraObject {
public:
    TNF();
    const QString& CNPJ() const { return FCNPJ; }
    void SetCNPJ(const QString& v) { FCNPJ = DigitosCNPJ(v); }
    const QString& InscEstadual() const { return FInscEstadual; }
    void SetInscEstadual(const QString& v) { FInscEstadual = SomenteAlfanumericos(v); }
    const QString& UF() const { return FUF; }
    void SetUF(const QString& v);
    const QString& Serie() const { return FSerie; }
    void SetSerie(const QString& v);
    const QString& SubSerie() const { return FSubSerie; }
    void SetSubSerie(const QString& v);
    const QString& CargaNFUF() const { return FCargaNFUF; }
    void SetCargaNFUF(const QString& v);
    const QString& CargaNFCNPJ() const { return FCargaNFCNPJ; }
    void SetCargaNFCNPJ(const QString& v) { FCargaNFCNPJ = DigitosCNPJ(v); }
    const QString& CargaNFInscEstadual() const { return FCargaNFInscEstadual; }
    void SetCargaNFInscEstadual(const QString& v) {
        FCargaNFInscEstadual = SomenteAlfanumericos(v);
    }
    const QString& CargaNFSerie() const { return FCargaNFSerie; }
    void SetCargaNFSerie(const QString& v);
    // The note's sub-lists: a setter replaces the list (the previous one is released).
    const INFICMSLista& NFICMS() const { return FNFICMS; }
    void SetNFICMS(INFICMSLista v) { FNFICMS = std::move(v); }
    const INFItemLista& NFItem() const { return FNFItem; }
    void SetNFItem(INFItemLista v) { FNFItem = std::move(v); }
    const INFIPILista& NFIPI() const { return FNFIPI; }
    void SetNFIPI(INFIPILista v) { FNFIPI = std::move(v); }
    const INFSTLista& NFST() const { return FNFST; }
    void SetNFST(INFSTLista v) { FNFST = std::move(v); }
    // Sum of the ICMS lines' ValorTotal (0 without lines).
    Currency ValorTotalNF() const;

    BO_SINTEGRA_PROPRIEDADE(QDate, Data)
    BO_SINTEGRA_PROPRIEDADE(qint16, Modelo)
    BO_SINTEGRA_PROPRIEDADE(int, Numero)
    BO_SINTEGRA_PROPRIEDADE(TTipoEmitente, TipoEmitente)
    BO_SINTEGRA_PROPRIEDADE(Currency, Seguro)
    BO_SINTEGRA_PROPRIEDADE(Currency, Frete)
    BO_SINTEGRA_PROPRIEDADE(Currency, DespAcessoria)
    BO_SINTEGRA_PROPRIEDADE(TSituacao, Situacao)
    BO_SINTEGRA_PROPRIEDADE(TModalidadeFrete, ModFrete)
    BO_SINTEGRA_PROPRIEDADE(QDate, CargaNFData)
    BO_SINTEGRA_PROPRIEDADE(qint16, CargaNFModelo)
    BO_SINTEGRA_PROPRIEDADE(int, CargaNFNumero)
    BO_SINTEGRA_PROPRIEDADE(Currency, CargaNFVlrTotal)
    BO_SINTEGRA_PROPRIEDADE(Currency, Desconto)
private:
    QString FCNPJ, FInscEstadual, FUF, FSerie, FSubSerie, FCargaNFUF, FCargaNFCNPJ,
        FCargaNFInscEstadual, FCargaNFSerie;
    INFICMSLista FNFICMS;
    INFItemLista FNFItem;
    INFIPILista FNFIPI;
    INFSTLista FNFST;
};
using INF = std::shared_ptr<TNF>;

// The notes, with the count of incoming and outgoing ICMS lines.
class TNFLista : public TListaSintegra<TNF> {
public:
    // ICMS lines of every note whose CFOP begins with 1, 2 or 3.
    int TotalEntradas() const;
    // ICMS lines of every note whose CFOP begins with 5, 6 or 7.
    int TotalSaidas() const;
};
using INFLista = std::shared_ptr<TNFLista>;

class TGNRE : public TSintegraObject {
public:
    const QString& UFContribuinte() const { return FUFContribuinte; }
    void SetUFContribuinte(const QString& v);
    const QString& UFFavorecido() const { return FUFFavorecido; }
    void SetUFFavorecido(const QString& v);
    BO_SINTEGRA_PROPRIEDADE(qint16, MesRef)
    BO_SINTEGRA_PROPRIEDADE(qint16, AnoRef)
    BO_SINTEGRA_PROPRIEDADE(QString, NumConvenio)
    BO_SINTEGRA_PROPRIEDADE(QDate, Vencimento)
    BO_SINTEGRA_PROPRIEDADE(QDate, DataPagamento)
    BO_SINTEGRA_PROPRIEDADE(qint16, Banco)
    BO_SINTEGRA_PROPRIEDADE(qint16, Agencia)
    BO_SINTEGRA_PROPRIEDADE(QString, NumeroGNRE)
    BO_SINTEGRA_PROPRIEDADE(Currency, Valor)
private:
    QString FUFContribuinte, FUFFavorecido;
};
BO_SINTEGRA_TIPOS(GNRE)

// A telecommunication note: double-precision amounts, nothing cleaned.
class TNFTelecomunicacaoItem : public TSintegraObject {
    BO_SINTEGRA_PROPRIEDADE(qint16, NumItem)
    BO_SINTEGRA_PROPRIEDADE(QString, CodigoServico)
    BO_SINTEGRA_PROPRIEDADE(double, Quantidade)
    BO_SINTEGRA_PROPRIEDADE(double, VlrServico)
    BO_SINTEGRA_PROPRIEDADE(double, VlrDesconto)
    BO_SINTEGRA_PROPRIEDADE(double, VlrBaseICMS)
    BO_SINTEGRA_PROPRIEDADE(qint16, AliquotaICMS)
    BO_SINTEGRA_PROPRIEDADE(QString, CnpjMfDestino)
    BO_SINTEGRA_PROPRIEDADE(qint64, NumTerminal)
};
using INFTelecomunicacaoItem = std::shared_ptr<TNFTelecomunicacaoItem>;
using TNFTelecomunicaoItens = TListaSintegra<TNFTelecomunicacaoItem>;
using INFTelecomunicaoItens = std::shared_ptr<TNFTelecomunicaoItens>;

class TNFTelecomunicacao : public TSintegraObject {
public:
    TNFTelecomunicacao() : FItens(std::make_shared<TNFTelecomunicaoItens>()) {}
    const INFTelecomunicaoItens& Itens() const { return FItens; }
    void SetItens(INFTelecomunicaoItens v) { FItens = std::move(v); }
    BO_SINTEGRA_PROPRIEDADE(TSituacao, Situacao)
    BO_SINTEGRA_PROPRIEDADE(QString, Cnpj)
    BO_SINTEGRA_PROPRIEDADE(QString, InscrEstadual)
    BO_SINTEGRA_PROPRIEDADE(QString, Modelo)
    BO_SINTEGRA_PROPRIEDADE(QString, Serie)
    BO_SINTEGRA_PROPRIEDADE(QString, SubSerie)
    BO_SINTEGRA_PROPRIEDADE(int, Numero)
    BO_SINTEGRA_PROPRIEDADE(qint16, Cfop)
    BO_SINTEGRA_PROPRIEDADE(TTipoReceita, TipoReceita)
    BO_SINTEGRA_PROPRIEDADE(QDate, DtEmissaoRecebimento)
    BO_SINTEGRA_PROPRIEDADE(QString, Uf)
    BO_SINTEGRA_PROPRIEDADE(int, AliquotaICMS)
    BO_SINTEGRA_PROPRIEDADE(double, VlrTotal)
    BO_SINTEGRA_PROPRIEDADE(double, VlrBaseICMS)
    BO_SINTEGRA_PROPRIEDADE(double, VlrICMS)
    BO_SINTEGRA_PROPRIEDADE(double, VlrIsentaNaoTrib)
    BO_SINTEGRA_PROPRIEDADE(double, VlrOutras)
private:
    INFTelecomunicaoItens FItens;
};
BO_SINTEGRA_TIPOS(NFTelecomunicacao)

// --- point of sale, consumer notes, products and inventory --------------------------------

class TCFICMS : public TSintegraObject {
    BO_SINTEGRA_PROPRIEDADE(Currency, SitTributaria)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorAcumulado)
};

class TCFResumoDia : public TSintegraObject {
public:
    const QString& SitTributaria() const { return FSitTributaria; }
    void SetSitTributaria(const QString& v) { FSitTributaria = v.trimmed(); }
    // The ICMS of the summary: base x rate rounded to two places, at least 0.01 when base
    // and rate are above zero.
    Currency ValorICMS() const;
    BO_SINTEGRA_PROPRIEDADE(QString, CodProduto)
    BO_SINTEGRA_PROPRIEDADE(double, QuantAcumulada)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorAcumulado)
    BO_SINTEGRA_PROPRIEDADE(Currency, BaseCalcICMS)
private:
    QString FSitTributaria = QStringLiteral("0");
};

class TCFItem : public TSintegraObject {
public:
    // rate / 100 x base, at four decimals.
    Currency ValorICMS() const;
    BO_SINTEGRA_PROPRIEDADE(int, COOCupom)
    BO_SINTEGRA_PROPRIEDADE(int, NumItem)
    BO_SINTEGRA_PROPRIEDADE(QString, CodProduto)
    BO_SINTEGRA_PROPRIEDADE(double, Quantidade)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorUnitario)
    BO_SINTEGRA_PROPRIEDADE(Currency, BaseICMS)
    BO_SINTEGRA_PROPRIEDADE(QString, SitTributaria)
};

// The totalizers and day summaries, with the sum of their accumulated amounts.
template <class T>
class TListaAcumulada : public TListaSintegra<T> {
public:
    Currency TotalAcumulado() const {
        Currency total;
        for (const auto& e : *this) {
            total += e->ValorAcumulado();
        }
        return total;
    }
};
BO_SINTEGRA_TIPOS_DE(CFICMS, TListaAcumulada)
BO_SINTEGRA_TIPOS_DE(CFResumoDia, TListaAcumulada)
BO_SINTEGRA_TIPOS(CFItem)

class TCFReducao : public TSintegraObject {
public:
    TCFReducao();
    const ICFICMSLista& CFICMS() const { return FCFICMS; }
    void SetCFICMS(ICFICMSLista v) { FCFICMS = std::move(v); }
    const ICFResumoDiaLista& CFResumoDia() const { return FCFResumoDia; }
    void SetCFResumoDia(ICFResumoDiaLista v) { FCFResumoDia = std::move(v); }
    const ICFItemLista& CFItem() const { return FCFItem; }
    void SetCFItem(ICFItemLista v) { FCFItem = std::move(v); }
    BO_SINTEGRA_PROPRIEDADE(QDate, DataEmissao)
    BO_SINTEGRA_PROPRIEDADE(QString, NumSerieEquip)
    BO_SINTEGRA_PROPRIEDADE(int, NumSequencial)
    BO_SINTEGRA_PROPRIEDADE(TModDocumento, ModDocFiscal)
    BO_SINTEGRA_PROPRIEDADE(int, COOInicial)
    BO_SINTEGRA_PROPRIEDADE(int, COOFinal)
    BO_SINTEGRA_PROPRIEDADE(int, ContReducaoZ)
    BO_SINTEGRA_PROPRIEDADE(int, ContReinicioOper)
    BO_SINTEGRA_PROPRIEDADE(Currency, VendaBruta)
    BO_SINTEGRA_PROPRIEDADE(Currency, GTFinal)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorST)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorIsentas)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorNTributadas)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorISS)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorCancelamentos)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorDescontos)
private:
    ICFICMSLista FCFICMS;
    ICFResumoDiaLista FCFResumoDia;
    ICFItemLista FCFItem;
};
BO_SINTEGRA_TIPOS(CFReducao)

class TCFResumoMes : public TSintegraObject {
    BO_SINTEGRA_PROPRIEDADE(qint16, Mes)
    BO_SINTEGRA_PROPRIEDADE(qint16, ANo)
    BO_SINTEGRA_PROPRIEDADE(QString, CodProduto)
    BO_SINTEGRA_PROPRIEDADE(double, Quantidade)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorAcumProduto)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorAcumICMS)
    BO_SINTEGRA_PROPRIEDADE(QString, SitTributaria)
};
BO_SINTEGRA_TIPOS(CFResumoMes)

class TNFC : public TSintegraObject {
public:
    const QString& Serie() const { return FSerie; }
    void SetSerie(const QString& v);
    const QString& SubSerie() const { return FSubSerie; }
    void SetSubSerie(const QString& v);
    // Aliquota / 100 x BaseICMS, at four decimals.
    Currency ValorICMS() const;
    BO_SINTEGRA_PROPRIEDADE(QDate, DataEmissao)
    BO_SINTEGRA_PROPRIEDADE(int, ModeloDoc)
    BO_SINTEGRA_PROPRIEDADE(int, NumInicial)
    BO_SINTEGRA_PROPRIEDADE(int, NumFinal)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorTotal)
    BO_SINTEGRA_PROPRIEDADE(Currency, BaseICMS)
    BO_SINTEGRA_PROPRIEDADE(Currency, IsentasNTrib)
    BO_SINTEGRA_PROPRIEDADE(Currency, Outras)
    BO_SINTEGRA_PROPRIEDADE(Currency, Aliquota)
private:
    QString FSerie, FSubSerie;
};
BO_SINTEGRA_TIPOS(NFC)

class TNFCResumoMes : public TSintegraObject {
    BO_SINTEGRA_PROPRIEDADE(qint16, Mes)
    BO_SINTEGRA_PROPRIEDADE(qint16, Ano)
    BO_SINTEGRA_PROPRIEDADE(QString, CodProduto)
    BO_SINTEGRA_PROPRIEDADE(double, Quantidade)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorBrutoProduto)
    BO_SINTEGRA_PROPRIEDADE(Currency, BaseCalcICMS)
    BO_SINTEGRA_PROPRIEDADE(Currency, Aliquota)
};
BO_SINTEGRA_TIPOS(NFCResumoMes)

class TProduto : public TSintegraObject {
    BO_SINTEGRA_PROPRIEDADE(QDate, ValidadeInicial)
    BO_SINTEGRA_PROPRIEDADE(QDate, ValidadeFinal)
    BO_SINTEGRA_PROPRIEDADE(QString, CodProduto)
    BO_SINTEGRA_PROPRIEDADE(QString, CodNCM)
    BO_SINTEGRA_PROPRIEDADE(QString, Descricao)
    BO_SINTEGRA_PROPRIEDADE(QString, Unidade)
    BO_SINTEGRA_PROPRIEDADE(Currency, AliquotaIPI)
    BO_SINTEGRA_PROPRIEDADE(Currency, AliquotaICMS)
    BO_SINTEGRA_PROPRIEDADE(Currency, ReducaoBaseCalc)
    BO_SINTEGRA_PROPRIEDADE(Currency, BaseICMSST)
};
using IProduto = std::shared_ptr<TProduto>;

// The product register. ExisteProduto answers through an index by code kept beside the
// list: the first product of that code, as a scan from the start would find it. Codes are
// taken as they are at the lookup (a product added by New gets its code afterwards).
class TProdutoLista : public TListaSintegra<TProduto> {
public:
    // Appends the product itself (no duplicate test).
    void Inserir(const IProduto& produto) { Add(produto); }
    // The index of the first product with the probe's code (exact), or -1.
    int ExisteProduto(const IProduto& produto) const;

protected:
    void AoAcrescentar() override;
    void AoAlterar() override;

private:
    void Indexar() const;
    mutable QHash<QString, int> FIndice;
    mutable int FIndexados = 0;  // products [0, FIndexados) are in the index
    mutable bool FValido = true;
};
using IProdutoLista = std::shared_ptr<TProdutoLista>;

class TInventario : public TSintegraObject {
public:
    // tpo1 (own goods in own establishment) keeps "0"; otherwise the digits.
    const QString& CNPJ() const { return FCNPJ; }
    void SetCNPJ(const QString& v);
    const QString& InscEstadual() const { return FInscEstadual; }
    void SetInscEstadual(const QString& v) { FInscEstadual = SomenteAlfanumericos(v); }
    BO_SINTEGRA_PROPRIEDADE(TTipoPosse, TipoPosse)
    BO_SINTEGRA_PROPRIEDADE(QString, UF)
    BO_SINTEGRA_PROPRIEDADE(QDate, DataInventario)
    BO_SINTEGRA_PROPRIEDADE(QString, CodProduto)
    BO_SINTEGRA_PROPRIEDADE(double, Quantidade)
    BO_SINTEGRA_PROPRIEDADE(Currency, ValorTotal)
private:
    QString FCNPJ, FInscEstadual;
};
BO_SINTEGRA_TIPOS(Inventario)

}  // namespace tools::sintegra
