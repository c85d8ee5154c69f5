#pragma once

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "tools/sped/txt/core/formatacao_sped.h"
#include "tools/sped/txt/core/fx_txt_erro.h"
#include "tools/sped/txt/core/numero_opcional.h"

namespace tools::sped {

using platform::base::TDateTime;

// Receives the messages of Check.
using TErrorEvent = std::function<void(const QString& MsnError)>;
// The block writers' line events: the handler may change the line it is given.
using TWriteRegistroEvent = std::function<void(QString& ALinha)>;

// A date field value (0 = no date), kept apart from numbers so that the fill operation is
// chosen by type.
struct DataSped {
    TDateTime valor = 0;
};

// The writer of "|"-delimited SPED lines: the fill operations turn one value into one field
// (the delimiter followed by the value), Add collects the lines of a block and appends them
// to NomeArquivo in chunks of LinhasBuffer lines.
class TFxTXTClass {
public:
    TFxTXTClass() = default;
    virtual ~TFxTXTClass() = default;
    TFxTXTClass(const TFxTXTClass&) = delete;
    TFxTXTClass& operator=(const TFxTXTClass&) = delete;

    int LinhasBuffer() const { return linhasBuffer_; }
    void SetLinhasBuffer(int valor) { linhasBuffer_ = valor < 0 ? 0 : valor; }
    const QString& NomeArquivo() const { return nomeArquivo_; }
    void SetNomeArquivo(const QString& valor) { nomeArquivo_ = valor; }
    const TErrorEvent& OnError() const { return onError_; }
    void SetOnError(TErrorEvent valor) { onError_ = std::move(valor); }
    const QString& Delimitador() const { return delimitador_; }
    void SetDelimitador(const QString& valor) { delimitador_ = valor; }
    bool TrimString() const { return trimString_; }
    void SetTrimString(bool valor) { trimString_ = valor; }
    const QString& CurMascara() const { return curMascara_; }
    void SetCurMascara(const QString& valor) { curMascara_ = valor; }
    bool ReplaceDelimitador() const { return replaceDelimitador_; }
    void SetReplaceDelimitador(bool valor) { replaceDelimitador_ = valor; }
    // The lines not yet written to the file.
    QStringList& Conteudo() { return conteudo_; }
    const QStringList& Conteudo() const { return conteudo_; }

    // Appends one line (trimmed when TrimString; the delimiter appended when AddDelimiter);
    // an empty line is not added and gives -1. Writes the chunk when LinhasBuffer is reached.
    int Add(const QString& AString, bool AddDelimiter = true);
    // Appends the lines to NomeArquivo (created when missing), each followed by CR LF;
    // empties Conteudo when LinhasBuffer is above 0. On a failure the lines stay.
    void WriteBuffer();
    void SaveToFile() { WriteBuffer(); }
    void LoadFromFile();
    // Empties Conteudo and deletes NomeArquivo when it exists.
    void Reset();

    void Check(bool Condicao, const QString& Msg) const;
    template <class... A>
    void Check(bool Condicao, const QString& Msg, const A&... Fmt) const {
        if (!Condicao) {
            Check(false, FormatarMensagem(Msg, QStringList{ParaTexto(Fmt)...}));
        }
    }

    // Fill operations: each gives one field beginning with the delimiter.
    QString LFill(const QString& Value, int Size = 0, bool Nulo = false,
                  QChar Caracter = QChar('0')) const;
    QString LFill(double Value, int Size, int Decimal = 2, bool Nulo = false,
                  QChar Caracter = QChar('0'), const QString& Mascara = {}) const;
    QString LFill(platform::base::Currency Value, int Size, int Decimal = 2, bool Nulo = false,
                  QChar Caracter = QChar('0'), const QString& Mascara = {}) const;
    QString LFill(qint64 Value, int Size = 0, bool Nulo = false, QChar Caracter = QChar('0')) const;
    QString LFill(int Value, int Size = 0, bool Nulo = false, QChar Caracter = QChar('0')) const {
        return LFill(static_cast<qint64>(Value), Size, Nulo, Caracter);
    }
    QString LFill(DataSped Value, const QString& Mask = QStringLiteral("ddmmyyyy"),
                  bool Nulo = true) const;
    QString RFill(const QString& Value, int Size = 0, QChar Caracter = QChar(' ')) const;
    QString DFill(double Value, int Decimal = 2, bool Nulo = false) const;
    QString VLFill(const NumeroOpcional& Value, int Size = 0, int Decimal = 2,
                   QChar Caracter = QChar('0'), const QString& Mascara = {}) const;
    QString VDFill(const NumeroOpcional& Value, int Decimal = 2) const;

    // Lines added per record code (the first field of the line) since the last
    // LimpaContagem; a line that Add refused is not counted.
    int LinhasDoRegistro(const QString& registro) const { return contagem_.value(registro); }
    const QMap<QString, int>& ContagemPorRegistro() const { return contagem_; }
    void LimpaContagem() { contagem_.clear(); }

    static QString ParaTexto(const QString& v) { return v; }
    static QString ParaTexto(const char* v) { return QString::fromUtf8(v); }
    template <class N, std::enable_if_t<std::is_integral_v<N>, int> = 0>
    static QString ParaTexto(N v) {
        return QString::number(static_cast<qint64>(v));
    }

private:
    QString NumeroComMascara(platform::base::Currency quatroCasas, double valor, int Size,
                             int Decimal, bool Nulo, QChar Caracter, const QString& Mascara) const;
    QString CodigoDaLinha(const QString& linha) const;

    int linhasBuffer_ = 0;
    QString nomeArquivo_;
    TErrorEvent onError_;
    QString delimitador_;
    bool trimString_ = false;
    QString curMascara_;
    bool replaceDelimitador_ = false;
    QStringList conteudo_;
    QMap<QString, int> contagem_;
};

// What every block writer of a SPED file shares: the period, whether the block was written,
// and the operation that discards its records.
class TFxSPED : public TFxTXTClass {
public:
    TDateTime DT_INI() const { return dtIni_; }
    virtual void SetDT_INI(TDateTime valor) { dtIni_ = valor; }
    TDateTime DT_FIN() const { return dtFin_; }
    virtual void SetDT_FIN(TDateTime valor) { dtFin_ = valor; }
    bool Gravado() const { return gravado_; }
    void SetGravado(bool valor) { gravado_ = valor; }

    virtual void CriaRegistros() {}
    virtual void LiberaRegistros() {}
    // Frees and rebuilds the block's records and empties its lines and its tally.
    virtual void LimpaRegistros();

private:
    TDateTime dtIni_ = 0;
    TDateTime dtFin_ = 0;
    bool gravado_ = false;
};

}  // namespace tools::sped
