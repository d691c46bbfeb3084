#pragma once

// The ODBC engine, for a real SQL Server (the FreeTDS driver on Linux).
// Statement texts pass to the server unchanged, once the lexer both engines
// share has found one statement in them.

#include "engine/Database.h"

#include <QString>

namespace odbc_engine {

class OdbcConnection : public db::Connection {
public:
    OdbcConnection() = default;
    ~OdbcConnection() override;
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    void open(const db::ConnectionSettings& settings) override;
    void close() override;
    bool isOpen() const override { return connection_ != nullptr; }

    int execute(const QString& sql, const QVariantList& positional = {}) override;
    std::unique_ptr<db::Recordset> query(const QString& sql, const QVariantList& positional = {}) override;
    std::unique_ptr<db::Recordset> callProcedure(const QString& name, QList<db::Parameter>& parameters) override;

    void beginTrans() override;
    void commitTrans() override;
    void rollbackTrans() override;

private:
    class Statement;

    Statement run(const QString& sql, const QVariantList& positional);
    // A table or view named alone reads all its rows, as ADO opens a command
    // of unknown type; any other text is the query itself.
    QString queryText(const QString& sql);
    bool isTableOrView(const QString& name);
    void endTransaction(bool commit);
    void requireOpen();
    // The failure of an ODBC call on a handle (SQL_HANDLE_DBC... and the handle itself).
    [[noreturn]] void fail(short handleType, void* handle, const QString& fallback);
    [[noreturn]] void fail(const db::DbError& error);

    // The ODBC environment and connection handles (SQLHENV, SQLHDBC), kept
    // opaque here so that includers never see the ODBC headers.
    void* environment_ = nullptr;
    void* connection_ = nullptr;
    int timeoutSeconds_ = 0;
};

// "server={...};driver={...};database={...};UID={...};PWD={...}" from the
// settings, every value braced so that none can add an attribute; or their
// whole connection text when they give one.
QString connectionText(const db::ConnectionSettings& settings);

// The station's failure number for a provider error list, from the first
// entry's SQL state and native number as SQL Server reports them.
qint32 failureNumber(const QList<db::ProviderError>& errors);

} // namespace odbc_engine
